// Every number of the shipped library that a field edits lies within its field's rule and
// has no more decimals than the field shows: a library record opens without a refusal, and
// a page that shows it saves the figures it loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/value/DatenId.h"
#include "core/value/FeldRegeln.h"
#include "platform/numbers/Numbers.h"
#include "tests/support/FixtureDatabase.h"

namespace {

std::u16string Klein(std::u16string_view text) {
    std::u16string klein(text);
    for (char16_t& c : klein)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return klein;
}

std::string Utf8(const std::u16string& text) { return {text.begin(), text.end()}; }

TEST(FeldRegelnBibliothek, JederBibliothekswertPasstZuSeinemFeld) {
    std::map<std::u16string, const SFeldRegelEintrag*> nachKey;
    for (const SFeldRegelEintrag& e : FeldRegeln())
        if (const char16_t* key = vrmcore::FindDatenId(e.id)->key) nachKey[Klein(key)] = &e;
    std::u16string satz;
    int geprueft = 0;
    for (const std::u16string& zeile : testsupport::ReadDatabaseLines(VARM_LIBRARY_DB)) {
        if (zeile.starts_with(u"[")) {
            satz = zeile;
            continue;
        }
        const auto gleich = zeile.find(u'=');
        if (gleich == std::u16string::npos) continue;
        const auto it = nachKey.find(Klein(zeile.substr(0, gleich)));
        if (it == nachKey.end()) continue;
        const SFeldRegel& regel = it->second->regel;
        const std::optional<double> wert =
            platform::parseStoredNumber(std::u16string_view(zeile).substr(gleich + 1), platform::StoredNumber::Double);
        SCOPED_TRACE(Utf8(satz + u" " + zeile));
        ASSERT_TRUE(wert);
        ++geprueft;
        if (*wert == vrmcore::FindDatenId(it->second->id)->def.number) continue;
        EXPECT_GE(*wert, regel.min);
        EXPECT_LE(*wert, regel.max);
        // Written as a float ("0.350000"): the figure with the field's decimals, within the
        // float's precision.
        const double stufe = std::pow(10.0, regel.nachkomma);
        EXPECT_NEAR(*wert, std::round(*wert * stufe) / stufe, 1e-5 * std::max(1.0, std::fabs(*wert)));
    }
    EXPECT_GT(geprueft, 100);
}

}  // namespace
