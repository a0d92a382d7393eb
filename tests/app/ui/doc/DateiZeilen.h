#pragma once
// A user database file changed line by line as a hand edit changes it, what a write changed in
// it, and the beginning of a line of the opening's box as the language writes it.
#include <QString>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/text/ResManager.h"
#include "tests/support/FixtureDatabase.h"

namespace dateizeilen {

inline std::u16string Klein(std::u16string_view t) {
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())).toLower().toStdU16String();
}

// A language text with its first "%s" filled in order, cut before the first one not given:
// the beginning of a line whose end is the program's own choice (a default name).
inline std::u16string Anfang(unsigned id, std::initializer_list<std::u16string> teile) {
    std::u16string text = CResManager::getLangText(static_cast<uint16_t>(id));
    size_t stelle = 0;
    for (const std::u16string& teil : teile) {
        stelle = text.find(u"%s", stelle);
        text.replace(stelle, 2, teil);
        stelle += teil.size();
    }
    const size_t rest = text.find(u"%s", stelle);
    return rest == std::u16string::npos ? text : text.substr(0, rest);
}

// The header line of section `satz` in `zeilen`; end() when the file lacks it.
inline std::vector<std::u16string>::iterator Kopf(std::vector<std::u16string>& zeilen, const std::u16string& satz) {
    return std::find_if(zeilen.begin(), zeilen.end(),
                        [&](const std::u16string& z) { return Klein(z) == Klein(u"[" + satz + u"]"); });
}

// `key`=`text` in the section `satz` of the file's lines, a blank text kept as such; without
// a text the key's line is taken out. A section the file lacks is added at its end.
inline void SetzeZeile(std::vector<std::u16string>& zeilen, const std::u16string& satz, const std::u16string& key,
                       const std::optional<std::u16string>& text) {
    auto kopf = Kopf(zeilen, satz);
    if (kopf == zeilen.end()) {
        zeilen.push_back(u"[" + satz + u"]");
        kopf = zeilen.end() - 1;
    }
    auto zeile = kopf + 1;
    while (zeile != zeilen.end() && !zeile->starts_with(u"[") && !Klein(*zeile).starts_with(Klein(key) + u"="))
        ++zeile;
    const bool da = zeile != zeilen.end() && !zeile->starts_with(u"[");
    if (!text) {
        if (da) zeilen.erase(zeile);
    } else if (da) {
        *zeile = Klein(key) + u"=" + *text;
    } else {
        zeilen.insert(kopf + 1, Klein(key) + u"=" + *text);
    }
}

// The lines one file holds and the other does not, to tell what a write changed.
inline std::string Unterschied(const std::filesystem::path& datei, const std::vector<std::u16string>& vorher) {
    const std::vector<std::u16string> nachher = testsupport::ReadDatabaseLines(datei);
    std::string text;
    for (const std::u16string& z : vorher)
        if (std::find(nachher.begin(), nachher.end(), z) == nachher.end())
            text += "- " + QString::fromStdU16String(z).toStdString() + "\n";
    for (const std::u16string& z : nachher)
        if (std::find(vorher.begin(), vorher.end(), z) == vorher.end())
            text += "+ " + QString::fromStdU16String(z).toStdString() + "\n";
    return text;
}

}  // namespace dateizeilen
