// Which new names reach into another record, list, option or location of the databases.
#include "model/data/NamensRegel.h"

#include <gtest/gtest.h>

#include "tests/support/ValueStoreFixture.h"

namespace {

class NamensRegelTest : public testsupport::ValueStoreFixture {
  protected:
    void SetUp() override {
        loadDatabases({u"[Klimaorte]", u"Ort1=Xy", u"Ort2=Qrnat", u"[Klimadaten]", u"xy=1#2#",
                       u"xynat=-14.000000", u"qrnat=3#4#",
                       // Left by a location that is no longer listed.
                       u"zzwort=95 Hof (D)_(bib)",
                       u"[Wetterorte]", u"WOrt1=Wx", u"[Wetterdaten]", u"wx=1#"},
                      {u"[Klimaorte]", u"Ab_(bib)", u"[Klimadaten]", u"ab_(bib)=5#",
                       u"ab_(bib)nat=-12"});
    }
};

TEST_F(NamensRegelTest, SectionsLinesAndLocationKeysOfOthersAreRefused) {
    const struct {
        TKelvoListID liste;
        const char16_t* name;
        bool zulaessig;
    } faelle[] = {
        {LISTE_PROJEKTE, u"Meier", true},
        {LISTE_PROJEKTE, u"a[b;c", true},
        {LISTE_PROJEKTE, u"Xynat", true},  // a project is no location
        // The database's own sections, without case.
        {LISTE_PROJEKTE, u"projekte", false},
        {LISTE_TARIFE, u"Tarife", false},
        {LISTE_WPUMPEN, u"OPTIONEN", false},
        {LISTE_HAEUSER, u"HÄUSER", false},
        {LISTE_WQUELLEN, u"Klimadaten", false},
        {LISTE_KLIMAORTE, u"Laender", false},
        {LISTE_PROJEKTE, u"WPManager", false},
        // Lines that would read back as something else.
        {LISTE_KLIMAORTE, u"[Test", false},
        {LISTE_KLIMAORTE, u" ;Test", false},
        {LISTE_PROJEKTE, u"a=b", false},
        {LISTE_PROJEKTE, u"a\nb", false},
        // Token lists to the libraries end each name with "§#§".
        {LISTE_PROJEKTE, u"§#§", false},
        {LISTE_SOLARANLAGEN, u"Dach§#", false},
        {LISTE_HAEUSER, u"a§#§b", false},
        {LISTE_WETTERORTE, u"Ort §#1", false},
        {LISTE_PROJEKTE, u"§ #§", true},
        // Locations: their values share a section under name and suffix.
        {LISTE_KLIMAORTE, u"Xyz", true},
        {LISTE_KLIMAORTE, u"Xynat", false},
        {LISTE_KLIMAORTE, u"xYaNz", false},
        {LISTE_KLIMAORTE, u"Xysort", false},
        {LISTE_KLIMAORTE, u"Qr", false},     // "Qrnat" is listed
        {LISTE_KLIMAORTE, u"Zz", false},     // its key is still in the file
        {LISTE_KLIMAORTE, u"Ab_(bib)bort", false},  // a library location's
        {LISTE_WETTERORTE, u"Wxanz", false},
        {LISTE_WETTERORTE, u"Wxnat", true},  // weather locations store no design temperature
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IstNameZulaessig(f.liste, f.name), f.zulaessig)
            << CVRMString(f.name).toUtf8() << " in list " << f.liste;
    }
}

}  // namespace
