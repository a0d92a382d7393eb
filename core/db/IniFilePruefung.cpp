// Judging a database file without loading it as a database: nothing is reported, kept or
// written, whatever the file holds.
#include "core/db/FileWrite.h"
#include "core/db/IniFile.h"
#include "core/db/IniText.h"

#include <cstring>
#include <memory>
#include <utility>

unsigned CIniFile::Pruefe(const CVRMString& path, std::string& error) {
    error.clear();
    const std::string file = path.toUtf8();
    std::u16string units;
    size_t byteCount = 0;
    bool missing = false;
    try {
        error = vrmdb::ReadWholeFile(file, units, byteCount, missing);
        if (missing) error = vrmdb::Meldung(vrmdb::kTextNichtGefunden, file);
        if (!error.empty()) return 0;
        Geaendert();
        // Judged by the grammar its load would read it with: a user's file is strict.
        m_streng = m_kind == 0;
        vrmdb::DecodedText decoded = vrmdb::DecodeDatabaseText(units, byteCount);
        return ReasonTextOf(
            ParseDecoded(std::move(decoded), std::make_shared<const std::u16string>(std::move(units))).doubt);
    } catch (const std::bad_alloc&) {
        error = vrmdb::Meldung(vrmdb::kTextSpeicherLesen, file);
        return 0;
    }
}

unsigned CIniFile::PruefeBytes(std::string_view bytes, const std::string& path, std::string& error) {
    error.clear();
    try {
        // As ReadWholeFile stores a file: an odd last byte is the low half of the last unit.
        std::u16string units((bytes.size() + 1) / 2, u'\0');
        if (!bytes.empty()) std::memcpy(units.data(), bytes.data(), bytes.size());
        Geaendert();
        m_streng = m_kind == 0;
        vrmdb::DecodedText decoded = vrmdb::DecodeDatabaseText(units, bytes.size());
        return ReasonTextOf(
            ParseDecoded(std::move(decoded), std::make_shared<const std::u16string>(std::move(units))).doubt);
    } catch (const std::bad_alloc&) {
        error = vrmdb::Meldung(vrmdb::kTextSpeicherLesen, path);
        return 0;
    }
}
