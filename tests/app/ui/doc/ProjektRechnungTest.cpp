// The project calculation of the running program on the sample projects, changed in
// memory where a case needs it: its checks in their order with their messages, the silent
// mode and the wait-window mode, the design tests, the running-time check, the yearly
// record against the engine, the VDI 4650 inputs and limits, and the expenditure factor's
// reference run that puts the house back whatever happens.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/base/KVSDatenSheet.h"
#include "app/doc/ErgebnisBefehle.h"
#include "app/doc/KelvoDoc.h"
#include "app/doc/VDI4650Fenster.h"
#include "app/doc/WarteFenster.h"
#include "core/db/Global.h"
#include "core/text/ResManager.h"
#include "core/value/VRMdatenProvider.h"
#include "evaluation/vdi4650/VDI4650Rechner.h"
#include "model/results/AuswertDaten.h"
#include "model/results/KelvoErgebnisse.h"
#include "platform/errors/UserException.h"
#include "tests/app/ui/ProgrammFixture.h"

namespace {

using programmtest::ProgrammFixture;

// A wait window that is a window: the calculation looks at whether it shows.
class TestWarten : public QWidget, public IDlgWait {
  public:
    bool Create(int, QWidget*) override {
        show();
        return true;
    }
    void Close() override { hide(); }
    bool IstAbgebrochen() const override { return false; }
};

// The message boxes of one call, recorded and answered with their default button.
class Boxen {
  public:
    Boxen() : m_scope(m_boxen) {}
    std::vector<std::u16string> Texte() const {
        std::vector<std::u16string> t;
        for (const auto& b : m_boxen.shown) t.push_back(b.text);
        return t;
    }
    const std::vector<platform::MessageBoxRequest>& Alle() const { return m_boxen.shown; }
    bool Zeigt(std::u16string_view teil) const {
        for (const auto& b : m_boxen.shown)
            if (b.text.find(teil) != std::u16string::npos) return true;
        return false;
    }

  private:
    platform::RecordingPresenter m_boxen;
    platform::ScopedMessageBoxPresenter m_scope;
};

constexpr std::u16string_view kUnvollstaendig = u"Calculations are only possible";
constexpr std::u16string_view kLeistung = u"Heat output of heat pump";
constexpr std::u16string_view kNurErdreich = u"must be a ground collector";
constexpr std::u16string_view kBetriebsweise = u"same mode of operation";
constexpr std::u16string_view kBivalenz = u"same bivalent temperature";
constexpr std::u16string_view kLangsam = u"Flow velocity in ground collector is too slow";
constexpr std::u16string_view kSchnell = u"is rather high";
constexpr std::u16string_view kZuKlein = u"Heat source is designed to small";

class ProjektRechnungTest : public ProgrammFixture {
  protected:
    ~ProjektRechnungTest() override { RegistriereVDI4650Fenster({}); }

    CKelvoDoc& Oeffne(std::u16string_view teil) {
        CKelvoDoc* doc = app->OpenDocumentFile(Projekt(teil));
        EXPECT_NE(doc, nullptr);
        return *doc;
    }
    // The calculation: its answer and the sufficiency flag (7 before, to see it set).
    struct SErgebnis {
        int ergebnis;
        int ausreichend;
    };
    static SErgebnis Rechne(CKelvoDoc& doc, int still) {
        SErgebnis e{0, 7};
        e.ergebnis = doc.BerechneProjekt(e.ausreichend, 0, still);
        return e;
    }
    // The document's source becomes a combined one of two copies of its own source, stored
    // in the user database under names of their own.
    static void ZweiQuellen(CKelvoDoc& doc) {
        CVRMdatenProvider& werte = CVRMdatenProvider::get();
        const CVRMString quelle = doc.GetWQuelle(1)->getConsumerName();
        for (const char16_t* name : {u"Zwei_WQX_(1)", u"Zwei_WQX_(2)"}) {
            CVRMwerteListe kopie{CVRMString(name)};
            kopie.copy(werte.getWerte(quelle));
            werte.save(kopie, true);
        }
        IGlobal::WriteIniString(u"Zwei_WQX", CVRMwerteListe::getKey(ID_KQuelle1), u"Zwei_WQX_(1)", 0);
        IGlobal::WriteIniString(u"Zwei_WQX", CVRMwerteListe::getKey(ID_KQuelle2), u"Zwei_WQX_(2)", 1);
        werte.fill(doc.KombiWQuelle(), u"Zwei_WQX");
        ASSERT_EQ(doc.KombiWQuelle().GetAnzahlWQuellen(), 2);
    }
    static void Setze(CWQuelle2& quelle, TKelvoDatenID id, int wert) {
        WeiseTypgerechtZu(quelle.GetWert(id), CVRMVariant(wert));
    }
};

TEST_F(ProjektRechnungTest, ProjektOhneTarifEndetMitMeldung) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    doc.Projekt().GetWert(ID_Tarif) = CVRMString();
    {
        Boxen boxen;
        const SErgebnis e = Rechne(doc, 0);
        EXPECT_EQ(e.ergebnis, 0);
        EXPECT_EQ(e.ausreichend, 1);
        ASSERT_EQ(boxen.Alle().size(), 1u);
        EXPECT_NE(boxen.Texte()[0].find(kUnvollstaendig), std::u16string::npos);
        EXPECT_EQ(boxen.Alle()[0].caption, doc.GetPathName());
    }
    {
        Boxen boxen;  // silent: the same answer without a box
        EXPECT_EQ(Rechne(doc, 1).ergebnis, 0);
        EXPECT_TRUE(boxen.Alle().empty());
    }
    {
        // While the wait window shows, the consistency messages still do.
        doc.SetWarteDialog(std::make_unique<TestWarten>());
        doc.WarteDialog()->Create(1, nullptr);
        Boxen boxen;
        EXPECT_EQ(Rechne(doc, 0).ergebnis, 0);
        EXPECT_TRUE(boxen.Zeigt(kUnvollstaendig));
        doc.WarteDialog()->Close();
    }
    // The result commands end there too.
    Boxen boxen;
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    EXPECT_EQ(doc.GetJahresErgebnisse(ergebnisse, jahr, monate, 0, 0.0f), 0);
}

TEST_F(ProjektRechnungTest, BeispielprojektMitAuslegungshinweisUndStill) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    {
        Boxen boxen;  // the sample's 15 kW unit carries its 8 kW house
        const SErgebnis e = Rechne(doc, 0);
        EXPECT_EQ(e.ergebnis, 1);
        EXPECT_EQ(e.ausreichend, 1);
        EXPECT_TRUE(boxen.Alle().empty());
    }
    // A house of 11 kW at Kassel's -12 degC: 11 x 24 / (24 - 6 blocked hours) = 14.67 kW
    // plus the hot water's 0.53 kW (200 l a day) needs 15.2 kW; the unit gives 14.2 kW at
    // the probes' design temperature of -2 degC (13.12 + 3/5 x (15.00 - 13.12) = 14.25 at
    // W35, a little less at the design flow temperature). The two probes no longer suffice
    // for the larger house's year either.
    WeiseTypgerechtZu(doc.Haus().GetWert(ID_NormwaermeBedarf), CVRMVariant(11.0f));
    {
        Boxen boxen;
        const SErgebnis e = Rechne(doc, 0);
        EXPECT_EQ(e.ergebnis, 1);
        EXPECT_EQ(e.ausreichend, 0);
        // Both notes of the check in one box, under the project's name.
        ASSERT_EQ(boxen.Alle().size(), 1u);
        EXPECT_EQ(boxen.Texte()[0], u"Heat output of heat pump (14.2 kW)\r\nis smaller than necessary: 15.2 kW !\n\n" +
                                        std::u16string(kZuKlein));
        EXPECT_EQ(boxen.Alle()[0].caption, doc.GetPathName());
        EXPECT_FALSE(doc.AuswertManager().IstAusgewertet(0));
    }
    {
        Boxen boxen;  // silent: no box, and no design part
        EXPECT_EQ(Rechne(doc, 1).ergebnis, 1);
        EXPECT_TRUE(boxen.Alle().empty());
    }
    {
        // A saved component runs the silent calculation.
        Boxen boxen;
        doc.KomponenteGeaendert(9, u"");
        EXPECT_TRUE(boxen.Alle().empty());
    }
}

TEST_F(ProjektRechnungTest, ZuKleineSondeUndZuLangsameStroemung) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    CWQuelle2& sonde = *doc.GetWQuelle(1);
    {
        // Two probes of 12 m instead of 100 m: the design test fails.
        Setze(sonde, ID_WQuelleLaenge, 12);
        Boxen boxen;
        const SErgebnis e = Rechne(doc, 0);
        EXPECT_EQ(e.ergebnis, 1);
        EXPECT_EQ(e.ausreichend, 0);
        ASSERT_TRUE(boxen.Zeigt(kZuKlein));
        // Captioned with the heat source's name before its "_WQX".
        EXPECT_EQ(boxen.Alle().back().caption, u"Sample ground probe monovalent_(bib)");
        Setze(sonde, ID_WQuelleLaenge, 100);
    }
    const float fluss = sonde.GetWert(ID_VolStrom).GetFloatVal();
    {
        // A tenth of the flow: too slow for the collector; its page opens.
        WeiseTypgerechtZu(sonde.GetWert(ID_VolStrom), CVRMVariant(fluss * 0.1f));
        ASSERT_LT(sonde.GetReynoldsZahl(), 1000.0f);
        Boxen boxen;
        EXPECT_EQ(Rechne(doc, 0).ergebnis, 0);
        ASSERT_EQ(boxen.Alle().size(), 1u);
        EXPECT_TRUE(boxen.Zeigt(kLangsam));
        // Silent, and while the wait window shows, no flow check is made.
        Boxen still;
        EXPECT_EQ(Rechne(doc, 1).ergebnis, 1);
        doc.SetWarteDialog(std::make_unique<TestWarten>());
        doc.WarteDialog()->Create(1, nullptr);
        EXPECT_EQ(Rechne(doc, 0).ergebnis, 1);
        doc.WarteDialog()->Close();
        EXPECT_TRUE(still.Alle().empty());
    }
    {
        // Ten times the flow: rather fast, which is only a note.
        WeiseTypgerechtZu(sonde.GetWert(ID_VolStrom), CVRMVariant(fluss * 10.0f));
        ASSERT_GT(sonde.GetReynoldsZahl(), 3500.0f);
        Boxen boxen;
        EXPECT_EQ(Rechne(doc, 0).ergebnis, 1);
        EXPECT_TRUE(boxen.Zeigt(kSchnell));
    }
}

TEST_F(ProjektRechnungTest, KombinierteQuellenNachIhrenRegeln) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    ZweiQuellen(doc);
    CWQuelle2& erste = *doc.GetWQuelle(1);
    CWQuelle2& zweite = *doc.GetWQuelle(0);
    struct Fall {
        const char* name;
        int modus1, modus2, biv1, biv2, art2;
        int still;
        int ergebnis;
        std::u16string_view meldung;  // empty: none of the three
    };
    const Fall faelle[] = {
        // Modes 3 and 5 are both mono-energetic: they pass when their points agree.
        {"3 and 5, same point", 3, 5, -5, -5, 0, 0, 1, {}},
        {"3 and 5, other point", 3, 5, -5, -3, 0, 0, 0, kBivalenz},
        {"monovalent and bivalent", 1, 2, -5, -5, 0, 0, 0, kBetriebsweise},
        {"second source air", 1, 1, -5, -5, 2, 0, 0, kNurErdreich},
        // Silent: another point goes on, other modes and kinds end without a box.
        {"silent, other point", 3, 5, -5, -3, 0, 1, 1, {}},
        {"silent, other modes", 1, 2, -5, -5, 0, 1, 0, {}},
        {"silent, second source air", 1, 1, -5, -5, 2, 1, 0, {}},
    };
    for (const Fall& f : faelle) {
        Setze(erste, ID_BetrWeiseIdx, f.modus1);
        Setze(zweite, ID_BetrWeiseIdx, f.modus2);
        Setze(erste, ID_DimPunktTemp, f.biv1);
        Setze(zweite, ID_DimPunktTemp, f.biv2);
        Setze(zweite, ID_QuellMediumIdx, f.art2);
        Boxen boxen;
        EXPECT_EQ(Rechne(doc, f.still).ergebnis, f.ergebnis) << f.name;
        for (std::u16string_view text : {kBivalenz, kBetriebsweise, kNurErdreich})
            EXPECT_EQ(boxen.Zeigt(text), text == f.meldung) << f.name;
        if (f.still) {
            EXPECT_TRUE(boxen.Alle().empty()) << f.name;
        }
    }
}

TEST_F(ProjektRechnungTest, LaufzeitUndJahresdatenWieDieAuswertung) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    Boxen boxen;
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    doc.GetAuswertDaten(ergebnisse, jahr, monate, 0, 0.0f);
    EXPECT_FLOAT_EQ(jahr.Feld(AF_StromHeiz), ergebnisse.Summe(ER_HeizStrom));
    EXPECT_FLOAT_EQ(jahr.Feld(AF_QuellEnergieHeiz), ergebnisse.Summe(ER_HeizQuellEnergie));
    EXPECT_TRUE(doc.PruefeLaufzeit(ergebnisse));
    EXPECT_TRUE(boxen.Alle().empty());
    // 24 h less the tariff's blocking, 365 days: more than that is no year.
    const float moeglich = (24.0f - doc.Tarif().GetSperrzeitProTag()) * 365.0f;
    ergebnisse.Reihe(ER_HeizLaufzeit).fill(moeglich / 12.0f);
    ergebnisse.Reihe(ER_WWLaufzeit).fill(0.0f);
    ASSERT_LE(ergebnisse.Summe(ER_HeizLaufzeit), moeglich);
    EXPECT_TRUE(doc.PruefeLaufzeit(ergebnisse));
    ergebnisse.Reihe(ER_WWLaufzeit)[0] = 1.0f;
    EXPECT_FALSE(doc.PruefeLaufzeit(ergebnisse));
    EXPECT_TRUE(boxen.Zeigt(u"greater than the annual available time"));
}

TEST_F(ProjektRechnungTest, SolarerHeizanteilOhneBedarfIstNull) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    Boxen boxen;
    const float anteil = doc.SolarenHeizanteil();
    EXPECT_GT(anteil, 0.0f);
    EXPECT_LT(anteil, 100.0f);
    // No solar gain and no heating demand: 0 %, never 0 / 0.
    WeiseTypgerechtZu(doc.Haus().GetWert(ID_GewinnSolar), CVRMVariant(0u));
    WeiseTypgerechtZu(doc.Haus().GetWert(ID_NormwaermeBedarf), CVRMVariant(0.0f));
    for (int m = 0; m < 12; ++m) ASSERT_EQ(doc.MomHeizbedarf(m, 0.0f, false), 0.0f);
    EXPECT_EQ(doc.SolarenHeizanteil(), 0.0f);
    EXPECT_EQ(doc.GetSolarAnteil(), 0.0f);
    EXPECT_TRUE(boxen.Alle().empty());
}

TEST_F(ProjektRechnungTest, BezugslaufStelltDasHausAufJedemWegZurueck) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    const TKelvoDatenID ids[] = {ID_Klimaort, ID_WWSollTemp, ID_HeizGrenzTemp, ID_MittlRaumTemp};
    std::vector<CVRMString> vorher;
    for (TKelvoDatenID id : ids) vorher.push_back(doc.Haus().GetWert(id).GetStringVal());
    std::vector<float> vorherZahl;
    for (TKelvoDatenID id : ids) vorherZahl.push_back(doc.Haus().GetWert(id).GetFloatVal());
    const auto hausWieVorher = [&] {
        for (size_t i = 0; i < std::size(ids); ++i) {
            EXPECT_EQ(doc.Haus().GetWert(ids[i]).GetStringVal(), vorher[i]) << ids[i];
            EXPECT_EQ(doc.Haus().GetWert(ids[i]).GetFloatVal(), vorherZahl[i]) << ids[i];
        }
        EXPECT_FALSE(doc.AuswertManager().IstAusgewertet(0));
    };
    SAufwandszahlDaten daten;
    {
        // The reference run under the library's reference climate succeeds.
        Boxen boxen;
        EXPECT_EQ(doc.BerechneAufwandszahl(daten, 0), 1);
        EXPECT_GT(daten.bezugsEnergie, 0.0f);
        EXPECT_GT(daten.heizZahl, 1.0f);
        hausWieVorher();
    }
    {
        // A reference climate the databases do not hold: the reference run fails, the
        // error goes on to the caller, and the house is as it was.
        const CVRMString referenz = CResManager::getLangText(3623);
        CResManager::setEntry(3623, u"Nowhere (X)");
        Boxen boxen;
        EXPECT_THROW(doc.BerechneAufwandszahl(daten, 0), platform::UserException);
        EXPECT_TRUE(boxen.Zeigt(u"not available"));
        CResManager::setEntry(3623, referenz);
        hausWieVorher();
    }
    // A bivalent plant has no expenditure factor: nothing is computed.
    CKelvoDoc& bivalent = Oeffne(u"ground water bivalent");
    EXPECT_EQ(bivalent.BerechneAufwandszahl(daten, 2), 0);
}

TEST_F(ProjektRechnungTest, AufwandszahlPruefungen) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground water bivalent");
    {
        Boxen boxen;
        EXPECT_FALSE(doc.PruefeAufwandszahl());
        EXPECT_TRUE(boxen.Zeigt(u"for bivalent heating systems"));
    }
    CKelvoDoc& sonde = Oeffne(u"ground probe monovalent");
    WeiseTypgerechtZu(sonde.Haus().GetWert(ID_WWmitWP), CVRMVariant(0));
    {
        Boxen boxen;
        EXPECT_FALSE(sonde.PruefeAufwandszahl());
        EXPECT_TRUE(boxen.Zeigt(u"without hot water production"));
    }
    // The sample gives no stand-by or circulation losses: hot water by the heat pump needs
    // them, hot water by electricity goes on after its note.
    WeiseTypgerechtZu(sonde.Haus().GetWert(ID_WWmitWP), CVRMVariant(1));
    {
        Boxen boxen;
        EXPECT_FALSE(sonde.PruefeAufwandszahl());
        EXPECT_TRUE(boxen.Zeigt(u"Please enter these values"));
    }
    struct Fall {
        int wwModus;
        unsigned verluste;  // kWh/year of circulation losses
        bool weiter;
        unsigned meldung;
    };
    for (const Fall& f : {Fall{1, 0, false, 5641}, Fall{3, 0, false, 5641}, Fall{2, 0, true, 5642},
                          Fall{1, 120, true, 0}}) {
        WeiseTypgerechtZu(sonde.Haus().GetWert(ID_WWmitWP), CVRMVariant(f.wwModus));
        WeiseTypgerechtZu(sonde.Haus().GetWert(ID_ZIV), CVRMVariant(f.verluste));
        unsigned meldung = 1;
        EXPECT_EQ(sonde.CheckWarmwasserVerluste(meldung), f.weiter) << f.wwModus;
        EXPECT_EQ(meldung, f.meldung) << f.wwModus;
    }
}

TEST_F(ProjektRechnungTest, VDI4650GrenzenWieIhreMeldungen) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    std::vector<SVDI4650Projektdaten> geoeffnet;
    RegistriereVDI4650Fenster([&](int, CKelvoDoc&, QWidget*, const SVDI4650Projektdaten& d) {
        geoeffnet.push_back(d);
    });
    {
        Boxen boxen;
        doc.DoVDI4650(0, nullptr);
        ASSERT_EQ(geoeffnet.size(), 1u);
        const SVDI4650Projektdaten& d = geoeffnet[0];
        EXPECT_EQ(d.art, 0);
        EXPECT_FLOAT_EQ(d.leistung, 15.0f);  // the heat pump's table value at B0/W35
        EXPECT_FLOAT_EQ(d.tVorlauf, doc.Haus().GetWert(ID_HeizVorlauf).GetFloatVal());
        EXPECT_EQ(d.wpName, doc.WPumpe().getConsumerName());
        EXPECT_GT(d.prozentHeizung, 50);
        EXPECT_LE(d.prozentHeizung, 100);
    }
    struct Fall {
        const char* name;
        unsigned anzahl;
        float pruef;  // K, the heat pump's test-bench difference
        std::u16string_view meldung;  // empty: the calculator opens
    };
    const Fall faelle[] = {
        // Up to 30 kW at the rating point: two units of 11 kW pass, three do not.
        {"two units", 2, 5.0f, {}},
        {"three units", 3, 5.0f, u"up to 30 kW"},
        // The test-bench difference may lie from 3 to 15 K.
        {"12 K", 1, 12.0f, {}},
        {"15 K", 1, 15.0f, {}},
        {"16 K", 1, 16.0f, u"3..15 K"},
        {"2 K", 1, 2.0f, u"3..15 K"},
    };
    const float pruef = doc.WPumpe().GetWert(ID_TempDiffVerfluess).GetFloatVal();
    for (const Fall& f : faelle) {
        geoeffnet.clear();
        doc.WPumpe().SetAnzahl(f.anzahl);
        doc.Projekt().GetWert(ID_AnzahlWP) = f.anzahl;
        WeiseTypgerechtZu(doc.WPumpe().GetWert(ID_TempDiffVerfluess), CVRMVariant(f.pruef));
        Boxen boxen;
        doc.DoVDI4650(0, nullptr);
        EXPECT_EQ(geoeffnet.size(), f.meldung.empty() ? 1u : 0u) << f.name;
        if (!f.meldung.empty()) {
            EXPECT_TRUE(boxen.Zeigt(f.meldung)) << f.name;
        }
    }
    doc.WPumpe().SetAnzahl(1);
    doc.Projekt().GetWert(ID_AnzahlWP) = 1u;
    WeiseTypgerechtZu(doc.WPumpe().GetWert(ID_TempDiffVerfluess), CVRMVariant(pruef));
    // User source temperatures make a special plant the guideline does not cover.
    WeiseTypgerechtZu(doc.GetWQuelle(1)->GetWert(ID_UserQuellTemp), CVRMVariant(true));
    geoeffnet.clear();
    Boxen boxen;
    doc.DoVDI4650(0, nullptr);
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(boxen.Zeigt(u"Special customized heating systems"));
}

TEST_F(ProjektRechnungTest, EnergiedeckungUeberDerAussentemperatur) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    Boxen boxen;
    SEnergiedeckung d;
    ASSERT_TRUE(doc.getEnergiedeckungDaten(d));
    EXPECT_EQ(d.tiefste, -12);  // Kassel
    EXPECT_EQ(d.hoechste, 12);
    for (int t = d.tiefste; t <= d.hoechste; ++t) {
        const size_t i = static_cast<size_t>(t + 50);
        EXPECT_TRUE(std::isfinite(d.bedarf[i]) && std::isfinite(d.leistung[i]) && std::isfinite(d.cop[i]));
        EXPECT_GT(d.cop[i], 1.0f) << t;
    }
    // The demand falls as it gets warmer; outside the house's range nothing.
    EXPECT_GT(d.bedarf[static_cast<size_t>(-12 + 50)], d.bedarf[static_cast<size_t>(10 + 50)]);
    EXPECT_EQ(d.bedarf[0], 0.0f);
    EXPECT_TRUE(boxen.Alle().empty());

    // The command's way: the calculation with its messages, then the chart's data and title.
    unsigned titel = 0;
    doc.OnEnergiedeckung([&](const SEnergiedeckung& daten, unsigned t) {
        titel = t;
        EXPECT_EQ(daten.bedarf, d.bedarf);
    });
    EXPECT_EQ(titel, 6017u);  // "Energy coverage": the house counts no solar gains off
    EXPECT_TRUE(boxen.Alle().empty()) << "the sample's unit carries its load";
    const size_t kalt = static_cast<size_t>(-12 + 50);
    EXPECT_GE(d.leistung[kalt], d.bedarf[kalt]);

    // At the design outdoor temperature the unit runs on the year's coldest brine, as the
    // evaluation runs it: January's 1.54 °C, where it gives 15.58 kW (its records at flow
    // 35 °C: 15.00 kW at 0 °C, 16.88 at 5 °C; 15.00 + 1.54 x 1.88 / 5 = 15.58), not on the
    // ground after extraction (5.57 °C: 16.88 + 0.57 x (18.75 - 16.88) / 5 = 17.09 kW).
    CKelvoErgebnisse ergebnisse;
    CAuswertDaten jahr;
    std::array<float, 12> monate{};
    doc.GetAuswertDaten(ergebnisse, jahr, monate, 0, 0.0f);
    const auto& sole = ergebnisse.Reihe(ER_SoleTemp);
    const float kaelteste = *std::min_element(sole.begin(), sole.end());
    EXPECT_NEAR(kaelteste, 1.54f, 0.005f);
    EXPECT_EQ(kaelteste, sole[0]) << "January is the coldest";
    const float tv = doc.Haus().GetWert(ID_HeizVorlauf).GetFloatVal();
    const float tr = doc.Haus().GetWert(ID_HeizRuecklauf).GetFloatVal();
    float vorlauf = 0.0f, leistung = 0.0f;
    doc.Haus().MomentaneVorlaufTempMonat(-12.0f, 1.0f, vorlauf, true);
    doc.WPumpe().GetLeistungGesamt(CWPumpe2::kHeizLeistung, kaelteste, vorlauf, tv, tr, leistung);
    EXPECT_FLOAT_EQ(d.leistung[kalt], leistung);
    EXPECT_NEAR(d.leistung[kalt], 15.58f, 0.005f);
    EXPECT_FLOAT_EQ(d.cop[kalt], doc.WPumpe().GetLeistungszahlKorr(kaelteste, vorlauf, tv, tr));

    // A house of 13 kW: the unit alone falls short of its demand in the cold, and the chart
    // shows the gap the check warns of, not the demand met by assumption.
    WeiseTypgerechtZu(doc.Haus().GetWert(ID_NormwaermeBedarf), CVRMVariant(13.0f));
    SEnergiedeckung gross;
    doc.OnEnergiedeckung([&](const SEnergiedeckung& daten, unsigned) { gross = daten; });
    EXPECT_TRUE(boxen.Zeigt(kLeistung));
    EXPECT_GT(gross.leistung[kalt], 0.0f);
    EXPECT_LT(gross.leistung[kalt], gross.bedarf[kalt]);
    // Where it is mild the unit gives more than the house asks.
    EXPECT_GT(gross.leistung[static_cast<size_t>(10 + 50)], gross.bedarf[static_cast<size_t>(10 + 50)]);
}

TEST_F(ProjektRechnungTest, HinweisZuGrossenSondenfeldern) {
    Starte();
    CKelvoDoc& doc = Oeffne(u"ground probe monovalent");
    CWQuelle2& feld = *doc.GetWQuelle(1);
    const float flussJeSonde = feld.GetWert(ID_VolStrom).GetFloatVal() / 2.0f;
    for (int sonden : {24, 25}) {
        // As many probes, each with the flow of the sample's two.
        Setze(feld, ID_SoleKreise, sonden);
        WeiseTypgerechtZu(feld.GetWert(ID_VolStrom), CVRMVariant(flussJeSonde * static_cast<float>(sonden)));
        Boxen boxen;
        EXPECT_TRUE(doc.PruefeQuellErgebnisse());
        EXPECT_EQ(boxen.Zeigt(u"NOT influencing each other"), sonden >= 25) << sonden;
    }
}

}  // namespace
