#pragma once
// The real program with the solar sample project of the library, or with a copy of it in
// the user database ("Solar Meier": its own project, house and solar plant, the library's
// heat pump, heat source and tariff), for the tests of the solar page and its dialogs.
#include <QMenu>
#include <array>
#include <filesystem>

#include "controls/grid/GridCtrl.h"
#include "controls/grid/InPlaceEdit.h"
#include "controls/grid/GridMenu.h"
#include "core/records/SolareGewinne.h"
#include "core/value/VRMwerteListe.h"
#include "model/data/NeuesObjekt.h"
#include "model/options/OptionsManager.h"
#include "pages/SolarPage.h"
#include "platform/ui/Menu.h"
#include "tests/app/ui/pages/SeitenFixture.h"

namespace solartest {

inline constexpr const char16_t* kBeispiel = u"Sample ground probe solar";
inline constexpr const char16_t* kMeier = u"Solar Meier";
inline constexpr const char16_t* kMeierHaus = u"Solar Meier Haus";
inline constexpr const char16_t* kMeierAnlage = u"Solar Meier Anlage";

class SolarFixture : public seitentest::SeitenFixture {
  protected:
    ~SolarFixture() override { SetGridMenuTracker({}); }

    // The record name of the copy's house; a project made through Project > New names its
    // house with the ending "_HausX".
    const char16_t* m_meierHaus = kMeierHaus;

    // The copy of the sample in the user database, opened.
    CKelvoDoc& Meier(bool deutsch = false) {
        Starte(deutsch);
        CKelvoDoc* bib = app->OpenDocumentFile(Projekt(kBeispiel));
        EXPECT_NE(bib, nullptr);
        if (!bib) return *bib;
        CVRMdatenProvider& store = CVRMdatenProvider::get();
        const CVRMString haus = bib->ProjektText(ID_Haus);
        const CVRMString anlage = bib->ProjektText(ID_Solar);
        for (auto [art, name] : {std::pair{7, kMeier}, {0, m_meierHaus}, {9, kMeierAnlage}}) {
            CVRMString n(name);
            EXPECT_EQ(AddNeuesObjekt(art, n), 1) << art;
        }
        CVRMwerteListe h;
        h.copy(store.getWerte(haus));
        h.setName(CVRMString(m_meierHaus));
        store.save(h, false);
        for (TKelvoDatenID id : {ID_KFlaeche, ID_KNeigung, ID_KAusrichtung, ID_SolSollTemp,
                                 ID_SolTauschVerlust, ID_SolSollTempH, ID_SolTauschVerlustH,
                                 ID_SolTauschVerlustE, ID_PufferVolumen, ID_PufferUeTemp})
            ISolar::set(CVRMString(kMeierAnlage), id, ISolar::get(anlage, id), 0);
        ISolar::SaveDaten(CVRMString(kMeierAnlage));
        ISolar::InitSolarAnlage(CVRMString(kMeierAnlage));
        // The library hears of the collector of a plant it knows.
        ISolar::set(CVRMString(kMeierAnlage), ID_SolKollBez, ISolar::get(anlage, ID_SolKollBez), 1);
        for (unsigned short art = 1; art <= 3; ++art) {
            CSolareGewinne g(1);
            ISolar::GetSolareGewinne(anlage, art, g);
            ISolar::SetSolareGewinne(CVRMString(kMeierAnlage), art, g);
        }
        CVRMwerteListe p;
        p.copy(store.getWerte(bib->GetPathName()));
        p.setName(CVRMString(kMeier));
        p.get(ID_Haus) = CVRMVariant(CVRMString(m_meierHaus));
        p.get(ID_Solar) = CVRMVariant(CVRMString(kMeierAnlage));
        store.save(p, true);
        dokument = app->OpenDocumentFile(CVRMString(kMeier));
        EXPECT_NE(dokument, nullptr);
        // The feed temperatures the house page gives the plant when the house is saved.
        ISolar::set(CVRMString(kMeierAnlage), ID_SolSollTemp,
                    CVRMVariant(bib->Haus().GetWert(ID_WWSollTemp).GetUIntVal()), 0);
        ISolar::set(CVRMString(kMeierAnlage), ID_SolSollTempH,
                    CVRMVariant(static_cast<unsigned>(bib->Haus().GetWert(ID_HeizVorlauf).GetFloatVal())), 1);
        return *dokument;
    }

    CSolarPage& Seite() { return Zeige<CSolarPage>(CKelvoDoc::kSolarSeite); }

    // The copy with a heat source of its own as well (the house page writes the source's
    // location too, which the library's record would refuse), opened by the program started
    // again on its user database; `werte` are set in the source's record first.
    CKelvoDoc& MeierMitQuelle(const std::vector<std::pair<TKelvoDatenID, CVRMVariant>>& werte = {}) {
        CKelvoDoc& bib = Meier();
        CVRMdatenProvider& store = CVRMdatenProvider::get();
        // A single source keeps its values in the combination's own record.
        CVRMString kombi = u"Solar Meier_WQX";
        EXPECT_EQ(AddNeuesObjekt(2, kombi), 1);
        CVRMwerteListe k;
        k.copy(store.getWerte(bib.ProjektText(ID_WQuelle)));
        k.setName(kombi);
        for (const auto& [id, wert] : werte) k.get(id) = wert;
        store.save(k, false);
        CVRMwerteListe p;
        p.copy(store.getWerte(CVRMString(kMeier)));
        p.setName(CVRMString(kMeier));
        p.get(ID_WQuelle) = CVRMVariant(kombi);
        store.save(p, true);
        Neustart();
        EXPECT_EQ(dokument->GetWQuelle(1)->getConsumerName(), kombi);
        return *dokument;
    }

    // The program started again on the same folder, the copy opened.
    void Neustart() {
        dokument = nullptr;
        SeitenFixture::Neustart();
        dokument = app->OpenDocumentFile(CVRMString(kMeier));
        ASSERT_NE(dokument, nullptr);
    }

    // The program started again on the same folder, the copy opened through File > Open as
    // the user opens it the next day.
    void NeustartUeberMenu() {
        dokument = nullptr;
        SeitenFixture::Neustart();
        dokument = &OeffneUeberMenu(CVRMString(kMeier));
    }

    // The program ended, the entries of the user database file set as an earlier version or
    // a damaged disk left them ({record, key, text}; an empty text removes the key), and the
    // program started again with the copy opened (the boxes it shows must be expected).
    void NeustartMitDatei(const std::vector<std::array<std::u16string, 3>>& eintraege) {
        dokument = nullptr;
        const std::filesystem::path datei(app->GetAktDatenbank().toUtf8());
        Beende();
        SetzeInDatei(datei, eintraege);
        app = std::make_unique<CKelvoApp>();
        ASSERT_TRUE(app->InitInstance(umgebung));
        app->GetMainFrame()->resize(1100, 800);
        dokument = app->OpenDocumentFile(CVRMString(kMeier));
    }

    static QPoint Mitte(CGridCtrl& grid, int zeile, int spalte) {
        grid::Rect r;
        EXPECT_TRUE(grid.GetCellRect(zeile, spalte, &r));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Types into a grid cell as the user does: click, type, Enter.
    static void Zelle(CGridCtrl& grid, int zeile, int spalte, const QString& text) {
        uitest::click(grid, Mitte(grid, zeile, spalte));
        if (text.isEmpty()) {
            uitest::type(grid, " ");
            ASSERT_NE(grid.InPlaceEditor(), nullptr);
            uitest::key(*grid.InPlaceEditor(), Qt::Key_Backspace);
        } else {
            uitest::type(grid, text.left(1));
            ASSERT_NE(grid.InPlaceEditor(), nullptr);
            if (text.size() > 1) uitest::type(*grid.InPlaceEditor(), text.mid(1));
        }
        uitest::key(*grid.InPlaceEditor(), Qt::Key_Return);
        uitest::processEvents();
    }
    // Right click into the cell, the context menu's command chosen.
    static void Kontextmenue(CGridCtrl& grid, int zeile, int spalte, int befehl) {
        SetGridMenuTracker([befehl](QMenu& menu, QPoint) { return ui::findAction(&menu, befehl); });
        uitest::click(grid, Mitte(grid, zeile, spalte), Qt::RightButton);
        uitest::processEvents();
        SetGridMenuTracker({});
    }

    // A value of the user database file, empty when the entry is not there.
    std::u16string Datei(const std::u16string& satz, const std::u16string& key) const {
        return Eintrag(satz, key).value_or(u"");
    }
    // The three destination arrays of the copy's house as the file holds them.
    std::array<std::u16string, 3> DateiWohin() const {
        return {Datei(m_meierHaus, u"SolarWohin1"), Datei(m_meierHaus, u"SolarWohin2"),
                Datei(m_meierHaus, u"SolarWohin3")};
    }
    // The plant's gains of the three kinds as the file holds them, month by month.
    std::vector<std::u16string> DateiGewinne() const {
        std::vector<std::u16string> werte;
        for (const char16_t* art : {u"SolarGewinnW", u"SolarGewinnH", u"SolarGewinnE"})
            for (int m = 0; m < 12; ++m)
                werte.push_back(Datei(kMeierAnlage, art + QString::number(m).toStdU16String()));
        return werte;
    }
};

// "1#2#0#..." of an order array.
inline std::u16string WohinText(const std::vector<unsigned>& wohin) {
    std::u16string text;
    for (unsigned z : wohin) text += QString::number(z).toStdU16String() + u"#";
    return text;
}

}  // namespace solartest
