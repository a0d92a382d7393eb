#include "pages/HausPage.h"

#include <QLineEdit>
#include <cmath>

#include "app/doc/DatenSeitenFabrik.h"
#include "app/doc/Hinweise.h"
#include "app/doc/KelvoDoc.h"
#include "app/frame/MainFrame.h"
#include "app/shell/KelvoApp.h"
#include "controls/small/FloatEdit.h"
#include "core/db/Global.h"
#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "core/value/AbweichendeWerte.h"
#include "core/value/DatenBereich.h"
#include "core/value/FeldRegeln.h"
#include "core/value/VRMdatenProvider.h"
#include "dialogs/DlgHeizlast.h"
#include "dialogs/KlimaDlg2.h"
#include "evaluation/dim/DimPageLogik.h"
#include "evaluation/binding/Solar.h"
#include "model/app/OptionIds.h"
#include "model/data/VRMdatenProvider2.h"
#include "model/errors/Fehler.h"
#include "model/errors/GlobaleTexte.h"
#include "model/errors/KVSMessageBox.h"
#include "model/heatpump/WPGrenzen.h"
#include "model/house/Haus2.h"
#include "model/house/KlimaortErsatz.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/errors/UserException.h"
#include "platform/files/BenutzerName.h"
#include "platform/modules/FremdesProgramm.h"
#include "platform/modules/Module.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/numbers/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ExceptionBarrier.h"
#include "platform/ui/DialogTemplate.h"

namespace {

using K = ui::ControlKind;

constexpr unsigned kTitel = 3148;              // "Building data"
constexpr unsigned kFrage = 3163;              // "Save changed building data?"
constexpr unsigned kNichtInitialisiert = 3092; // "Data page not initialized"
constexpr unsigned kDeckungNicht100 = 3164;    // "The sum of all degrees of supply must be 100%!"
constexpr unsigned kMRUFalsch = 5700;          // "The minimum return temperature must be ..."
constexpr unsigned kKeinKlima = 3165;          // "You have not specified any monthly average ..."
constexpr unsigned kNATNichtUnterRaum = 7600;  // "\"%s\" must be below \"%s\"."
constexpr unsigned kTextNAT = 4641, kTextRaum = 5701;  // the two fields' labels
constexpr unsigned kVorlaufGeaendert = 3572;   // "You have changed the flow heating temperature ..."
constexpr unsigned kKeinProgramm = 3525;       // "You did not provide the calculation program ..."
constexpr unsigned kProgrammNichtAufrufbar = 3161;  // "Could not call program/document:\n%s"
constexpr unsigned kFremdesProgramm = 8682;         // "The program\n%s\nbelongs to user %s ..."
constexpr unsigned kAenderbaresProgramm = 8683;     // "The program\n%s\nof user %s may be changed ..."
constexpr unsigned kFremderLinkZumProgramm = 8684;  // "The way to the program\n%s\nleads through the link ..."
constexpr unsigned kFehlerProgramm = 3276;     // "Error when executing program"
constexpr unsigned kOhneJahresBedarf = 8700;   // "... from the yearly heat consumption [kWh/year] ..."
constexpr unsigned kKeineLastZumBedarf = 8701; // "No heat load gives ... %s kWh/year ... stays at %s kW."
constexpr unsigned kDimPunktAngehoben = 8251;  // "The bivalent temperature of %i °C ... below ..."
constexpr unsigned kDimPunktBehalten = 8751;   // "The bivalent temperature of %i °C was kept ..."
constexpr int kBefehlOptionen = 32830;         // Tools > Options
constexpr int kLandMitGewinnen = 13;           // the country whose gains follow the heat load
constexpr float kVorgabeFlaeche = 150.0f, kVorgabeSpezLast = 50.0f;

constexpr int kGrHeizlast = 1442, kTxKW = 1833, kTxKWhJahr = 1834, kTxIntern = 1443,
              kTxSolar = 1444, kGrTemperaturen = 1835, kTxVorlauf = 1836, kTxRuecklauf = 1837,
              kGrVerteilung = 1447, kTxExponenten = 1446, kGrKlima = 1448, kTxNAT = 1843,
              kTxGrenz = 1449, kGrWeitere = 1838, kTxRaum = 1450;
constexpr int kTxProzent[3] = {1840, 1841, 1842};
constexpr TKelvoDatenID kDeckungIds[3] = {ID_DeckungFB, ID_DeckungRA, ID_DeckungWH};
constexpr TKelvoDatenID kExponentIds[3] = {ID_ExponentFB, ID_ExponentRA, ID_ExponentWH};

// One box names the program refused and whose it is (or whose link leads there).
void SageFremdesProgramm(const std::filesystem::path& programm, const platform::SProgrammPruefung& pruefung) {
    const CVRMString datei = CVRMString::fromUtf8(programm.string());
    CVRMString text;
    if (pruefung.link)
        text.Format(kFremderLinkZumProgramm, datei, CVRMString::fromUtf8(pruefung.link->link.string()),
                    CVRMString(platform::BenutzerName(pruefung.link->besitzer)));
    else
        text.Format(pruefung.urteil == platform::CodeUrteil::FremderBesitzer ? kFremdesProgramm
                                                                              : kAenderbaresProgramm,
                    datei, CVRMString(platform::BenutzerName(pruefung.besitzer)));
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
}

ui::ControlSpec Zahl(int id, ui::Rect du, TKelvoDatenID datenId) { return ZahlFeld(id, du, FeldRegel(datenId)); }

void RegistriereVorlage() {
    using H = CHausPage;
    if (ui::findDialogTemplate(H::kIDD)) return;
    std::vector<ui::ControlSpec> c = {
        // Left: heat load, gains, temperatures.
        {kGrHeizlast, K::Group, {7, 3, 209, 90}},
        Zahl(H::kIdHeizlast, {14, 15, 64, 27}, ID_NormwaermeBedarf),
        {kTxKW, K::Static, {68, 17, 100, 27}},
        {H::kIdSchaetzen, K::Button, {14, 31, 80, 45}},
        ZahlFeld(H::kIdJahresBedarf, {84, 32, 134, 44}, feldregel::kJahresBedarf),
        {kTxKWhJahr, K::Static, {138, 34, 202, 44}},
        {H::kIdRegeln, K::Button, {14, 50, 202, 64}},
        {H::kIdExtern, K::Button, {14, 68, 202, 82}},
        {kTxIntern, K::Static, {14, 98, 150, 108}},
        Zahl(H::kIdGewinnIntern, {156, 96, 202, 108}, ID_GewinnIntern),
        {kTxSolar, K::Static, {14, 113, 150, 123}},
        Zahl(H::kIdGewinnSolar, {156, 111, 202, 123}, ID_GewinnSolar),
        {kGrTemperaturen, K::Group, {7, 130, 209, 160}},
        {kTxVorlauf, K::Static, {14, 144, 56, 154}},
        Zahl(H::kIdVorlauf, {58, 142, 98, 154}, ID_HeizVorlauf),
        {kTxRuecklauf, K::Static, {110, 144, 156, 154}},
        Zahl(H::kIdRuecklauf, {158, 142, 198, 154}, ID_HeizRuecklauf),
        {kGrWeitere, K::Group, {7, 164, 209, 208}},
        {kTxRaum, K::Static, {14, 178, 150, 188}},
        Zahl(H::kIdRaumTemp, {156, 176, 202, 188}, ID_MittlRaumTemp),
        {H::kIdTextMRU, K::Static, {14, 193, 150, 203}},
        Zahl(H::kIdMRU, {156, 191, 202, 203}, ID_MRU),
        // Right: heating kinds, climate.
        {kGrVerteilung, K::Group, {215, 3, 413, 90}},
        {kTxExponenten, K::Static, {358, 17, 410, 35}, 0, u"", ui::dt::Center},
    };
    for (int i = 0; i < 3; ++i) {
        const int y = 38 + i * 16;
        c.push_back({H::kIdArt[i], K::Check, {222, y, 318, y + 12}});
        c.push_back(Zahl(H::kIdDeckung[i], {320, y, 346, y + 12}, kDeckungIds[i]));
        c.push_back({kTxProzent[i], K::Static, {349, y + 2, 357, y + 12}});
        c.push_back(Zahl(H::kIdExponent[i], {364, y, 404, y + 12}, kExponentIds[i]));
    }
    const std::vector<ui::ControlSpec> rest = {
        {kGrKlima, K::Group, {215, 94, 413, 160}},
        {H::kIdKlimaort, K::Button, {222, 106, 406, 120}},
        {kTxNAT, K::Static, {222, 127, 352, 137}},
        Zahl(H::kIdNAT, {356, 125, 406, 137}, ID_NAT),
        {kTxGrenz, K::Static, {222, 143, 352, 153}},
        Zahl(H::kIdGrenzTemp, {356, 141, 406, 153}, ID_HeizGrenzTemp),
        {CEingabeSeite::kIdSpeichern, K::DefButton, {257, 242, 307, 256}},
        {CEingabeSeite::kIdSchliessen, K::Button, {310, 242, 360, 256}},
        {CEingabeSeite::kIdHilfe, K::Button, {363, 242, 413, 256}},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // As tall as the project page: the buttons stay in their place when the tab changes.
    ui::registerDialogTemplate({H::kIDD, {420, 262}, 0, u"", std::move(c)});
}

int Gerundet(float wert) { return platform::toInt32(std::round(wert)); }

}  // namespace

CHausPage::CHausPage(int eingebettet)
    : CEingabeSeite({kIDD, kTitel, kFrage, komponente::kHaus, u"datenhaus"}, eingebettet),
      m_heizlastGruppe(ui::rgb(192, 192, 192), ui::rgb(0, 0, 0)) {
    RegistriereVorlage();
}

void RegistriereHausPage() {
    RegistriereDatenSeite(CKVSDatenSheetProtokoll::kHaus, [](const SSeitenWunsch& w) {
        return std::unique_ptr<CKVSDatenPage>(std::make_unique<CHausPage>(w.wizard));
    });
}

bool CHausPage::Beschaeftigt() const { return Dokument().IstBeschaeftigt() != 0; }

// ---- loading ---------------------------------------------------------------------------

void CHausPage::LoadKomponente(const CVRMString& key, const CVRMString& projekt, const CVRMString&) {
    // Unsaved entries for this house stay; another house is loaded.
    if (m_modified && key == m_haus.getName()) return;
    try {
        CVRMdatenProvider& store = CVRMdatenProvider::get();
        m_haus = store.getWerte(key);
        // The heat source takes the location's ground temperatures; a combination of two
        // sources gives them to its first. A project without source data has none.
        m_quelle.free();
        m_quelle2.free();
        std::shared_ptr<CVRMwert> link;
        CVRMString quelle, zweite;
        if (store.getWerte(projekt).Lookup(ID_WQuelle, link) && link) quelle = link->GetStringVal();
        if (!quelle.empty() && !store.istWertVorhanden(quelle, ID_QuellMediumIdx)) {
            std::shared_ptr<CVRMwert> erste;
            zweite = store.getWert(quelle, ID_KQuelle2).GetStringVal();
            quelle = store.getWerte(quelle).Lookup(ID_KQuelle1, erste) && erste ? erste->GetStringVal()
                                                                                : CVRMString();
        }
        if (!quelle.empty() && store.istWertVorhanden(quelle, ID_QuellMediumIdx))
            m_quelle = store.getWerte(quelle);
        if (!zweite.empty() && store.istWertVorhanden(zweite, ID_QuellMediumIdx))
            m_quelle2 = store.getWerte(zweite);
        m_modified = 0;
        FillPageDaten(0);
    } catch (const platform::UserException&) {
        KVSMessageBoxID(kNichtInitialisiert, kTitel, platform::mb::ICONEXCLAMATION);
    }
}

void CHausPage::FillPageDaten(int) {
    const auto f = [this](TKelvoDatenID id) { return m_haus.get(id).GetFloatVal(); };
    const auto u = [this](TKelvoDatenID id) { return m_haus.get(id).GetUIntVal(); };
    const auto b = [this](TKelvoDatenID id) { return m_haus.get(id).GetBoolVal() ? 1 : 0; };
    m_heizlast = f(ID_NormwaermeBedarf);
    m_vorlauf = f(ID_HeizVorlauf);
    m_ruecklauf = f(ID_HeizRuecklauf);
    m_nat = f(ID_NAT);
    m_exponent[0] = f(ID_ExponentFB);
    m_exponent[1] = f(ID_ExponentRA);
    m_exponent[2] = f(ID_ExponentWH);
    m_arten.an = {b(ID_FussbodenHeiz), b(ID_RadiatorenHeiz), b(ID_Wandheizung)};
    m_arten.deckung = {u(ID_DeckungFB), u(ID_DeckungRA), u(ID_DeckungWH)};
    m_gewinnIntern = u(ID_GewinnIntern);
    m_gewinnSolar = u(ID_GewinnSolar);
    m_grenzTemp = u(ID_HeizGrenzTemp);
    m_raumTemp = u(ID_MittlRaumTemp);
    m_mru = u(ID_MRU);
    m_klimaort = m_haus.get(ID_Klimaort).GetStringVal();
    m_letzterVorlauf = Gerundet(m_vorlauf);
    ZeigeWerte();
}

void CHausPage::UpdatePageDaten(int) {
    // The user's unsaved entries stay.
    if (!m_modified && !m_haus.getName().empty()) FillPageDaten(0);
}

// ---- opening and activation ------------------------------------------------------------

void CHausPage::InitSeite() {
    m_heizlastGruppe.SetParent(this);
    for (int id : {kIdSchaetzen, kIdExtern, kTxKWhJahr, kIdJahresBedarf, kIdRegeln})
        m_heizlastGruppe.AddShow(static_cast<unsigned>(id));
    m_heizlastGruppe.Show(true);
    FillPageDaten(0);
    const bool frei = !Beschaeftigt();
    ui::showChild(this, kIdTextMRU, frei);
    ui::showChild(this, kIdMRU, frei);
    // The yearly heat for the estimate edits no stored value and makes the page no modified
    // one, so no Save reads it: it is judged by its rule where it is left.
    if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, kIdJahresBedarf)))
        QObject::connect(feld, &QLineEdit::editingFinished, this,
                         [this] { ui::guarded(ui::Msg::Command, [this] { PruefeJahresBedarf(); }); });
}

void CHausPage::PruefeJahresBedarf() {
    ui::DataExchange dx(*this, true);
    try {
        dx.zahl(kIdJahresBedarf, m_jahresBedarf, feldregel::kJahresBedarf);
    } catch (const platform::UserException&) {
        // Refused in its box; the field keeps the focus.
    }
}

bool CHausPage::onSetActive() {
    if (!CEingabeSeite::onSetActive()) return false;
    if (m_haus.getName().empty()) return true;
    CVRMwert& ort = m_haus.get(ID_Klimaort);
    CVRMwert& nat = m_haus.get(ID_NAT);
    CVRMdatenProvider2& orte = CVRMdatenProvider2::Get();
    // A house without a known location shows the one it computes with, as the opening told
    // it; its design temperature stays its own.
    const CVRMString benutzt = klimaort::Benutzt(ort.GetStringVal());
    if (benutzt != ort.GetStringVal()) {
        ort = benutzt;
        ort.setDefault(CVRMVariant(benutzt));
    }
    if (nat.GetFloatVal() > datenbereich::kNormAussenTempAusKlimaort && IstOrtGewaehlt(ort.GetStringVal()))
        nat = orte.getNormAussenTemp(ort.GetStringVal()).GetFloatVal();
    if (!m_modified || !IstOrtGewaehlt(m_klimaort)) {
        m_klimaort = ort.GetStringVal();
        m_nat = nat.GetFloatVal();
        ZeigeZahl(kIdNAT, m_nat);
    }
    ZeigeKlimaort();
    return true;
}

// ---- controls --------------------------------------------------------------------------

std::vector<SDlgText> CHausPage::Texte() const {
    return {{kGrHeizlast, 4618, true}, {kTxKW, 4619}, {kTxKWhJahr, 4620}, {kIdSchaetzen, 4621},
            {kIdRegeln, 4622}, {kIdExtern, 4623}, {kTxIntern, 4624}, {kTxSolar, 4626},
            {kGrTemperaturen, 4627, true}, {kTxVorlauf, 4628}, {kTxRuecklauf, 4629},
            {kGrVerteilung, 4632, true}, {kIdArt[0], 4633}, {kIdArt[1], 4635}, {kIdArt[2], 4637},
            {kTxProzent[0], 4634}, {kTxProzent[1], 4636}, {kTxProzent[2], 4638},
            {kTxExponenten, 4639}, {kGrKlima, 4640, true}, {kTxNAT, 4641}, {kTxGrenz, 4642},
            {kGrWeitere, 4630, true}, {kTxRaum, 5701}, {kIdTextMRU, 5699}};
}

std::vector<int> CHausPage::Aenderungen() const {
    return {kIdHeizlast, kIdVorlauf, kIdRuecklauf, kIdDeckung[0], kIdDeckung[1], kIdDeckung[2],
            kIdNAT, kIdGrenzTemp, kIdExponent[0], kIdExponent[1], kIdExponent[2], kIdRaumTemp,
            kIdGewinnIntern, kIdGewinnSolar, kIdMRU, kIdArt[0], kIdArt[1], kIdArt[2]};
}

void CHausPage::Austausch(ui::DataExchange& dx) {
    dx.zahl(kIdHeizlast, m_heizlast, FeldRegel(ID_NormwaermeBedarf));
    dx.zahl(kIdJahresBedarf, m_jahresBedarf, feldregel::kJahresBedarf);
    dx.zahl(kIdGewinnIntern, m_gewinnIntern, FeldRegel(ID_GewinnIntern));
    dx.zahl(kIdGewinnSolar, m_gewinnSolar, FeldRegel(ID_GewinnSolar));
    dx.zahl(kIdVorlauf, m_vorlauf, FeldRegel(ID_HeizVorlauf));
    dx.zahl(kIdRuecklauf, m_ruecklauf, FeldRegel(ID_HeizRuecklauf));
    for (std::size_t i = 0; i < 3; ++i) {
        dx.check(kIdArt[i], m_arten.an[i]);
        dx.zahl(kIdDeckung[i], m_arten.deckung[i], FeldRegel(kDeckungIds[i]));
        dx.zahl(kIdExponent[i], m_exponent[i], FeldRegel(kExponentIds[i]));
    }
    dx.zahl(kIdNAT, m_nat, FeldRegel(ID_NAT));
    dx.zahl(kIdGrenzTemp, m_grenzTemp, FeldRegel(ID_HeizGrenzTemp));
    dx.zahl(kIdRaumTemp, m_raumTemp, FeldRegel(ID_MittlRaumTemp));
    dx.zahl(kIdMRU, m_mru, FeldRegel(ID_MRU));
    if (!dx.saving()) ZeigeKlimaort();
}

void CHausPage::ZeigeKlimaort() {
    if (hasWindow()) ui::setChildText(this, kIdKlimaort, m_klimaort);
}

void CHausPage::ZeigeZahl(int id, float wert) {
    if (!hasWindow()) return;
    ui::DataExchange dx(*this, false);
    dx.zahl(id, wert, id == kIdNAT ? FeldRegel(ID_NAT) : FeldRegel(ID_NormwaermeBedarf));
}

bool CHausPage::Befehl(int id) {
    switch (id) {
        case kIdSchaetzen: OnSchaetzen(); return true;
        case kIdRegeln: OnRegeln(); return true;
        case kIdKlimaort: OnKlimaort(); return true;
        case kIdExtern: OnExtern(); return true;
        default: return false;
    }
}

void CHausPage::SchreibeWerte(CVRMwerteListe& liste) const {
    liste.get(ID_NormwaermeBedarf) = m_heizlast;
    liste.get(ID_HeizVorlauf) = m_vorlauf;
    liste.get(ID_HeizRuecklauf) = m_ruecklauf;
    liste.get(ID_NAT) = m_nat;
    liste.get(ID_ExponentFB) = m_exponent[0];
    liste.get(ID_ExponentRA) = m_exponent[1];
    liste.get(ID_ExponentWH) = m_exponent[2];
    liste.get(ID_FussbodenHeiz) = m_arten.an[0] == 1;
    liste.get(ID_RadiatorenHeiz) = m_arten.an[1] == 1;
    liste.get(ID_Wandheizung) = m_arten.an[2] == 1;
    liste.get(ID_DeckungFB) = m_arten.deckung[0];
    liste.get(ID_DeckungRA) = m_arten.deckung[1];
    liste.get(ID_DeckungWH) = m_arten.deckung[2];
    liste.get(ID_GewinnIntern) = m_gewinnIntern;
    liste.get(ID_GewinnSolar) = m_gewinnSolar;
    liste.get(ID_HeizGrenzTemp) = m_grenzTemp;
    liste.get(ID_MittlRaumTemp) = m_raumTemp;
    liste.get(ID_MRU) = m_mru;
    liste.get(ID_Klimaort) = m_klimaort;
}

std::unique_ptr<CHaus2> CHausPage::HausDerEingaben() const {
    CVRMwerteListe kopie(m_haus.getName());
    kopie.copy(m_haus);
    SchreibeWerte(kopie);
    auto haus = std::make_unique<CHaus2>();
    const abweichend::CUngespeichert eingaben(kopie.getName());
    haus->init(kopie);
    return haus;
}

// "<- Calculate": the heat load at which the house needs the yearly heat entered. A search
// that finds none (no consumption entered, none this house reaches here) leaves the load the
// planner had and says so: a load of 0 would make the project one of hot water only.
void CHausPage::OnSchaetzen() {
    if (!LeseWerte()) return;
    const CVRMString last(ui::childText(this, kIdHeizlast));
    const auto behalte = [&](const CVRMString& text) {
        KVSMessageBoxCaptionID(text, kTitel, platform::mb::ICONINFORMATION);
        if (QWidget* feld = ui::child(this, kIdJahresBedarf)) feld->setFocus();
    };
    CVRMString text;
    if (!(m_jahresBedarf > 0.0f)) {
        text.Format(kOhneJahresBedarf, last);
        return behalte(text);
    }
    const std::unique_ptr<CHaus2> haus = HausDerEingaben();
    text.Format(kKeineLastZumBedarf, CVRMString(ui::childText(this, kIdJahresBedarf)), last);
    // Without a heating month the search has nothing to find: why, and what stays, in one box,
    // with the heating limit to change, as Save says it.
    if (haus->AnzahlHeizMonate() == 0) {
        KVSMessageBoxCaptionID(CResManager::getLangText(CHaus2::kKeinHeizmonat) + u"\n" + text, kTitel,
                               platform::mb::ICONINFORMATION);
        if (QWidget* feld = ui::child(this, kIdGrenzTemp)) feld->setFocus();
        return;
    }
    const float gefunden = haus->BerechneNormHeizlast(m_jahresBedarf);
    if (!(gefunden > 0.0f)) return behalte(text);
    m_heizlast = gefunden;
    ZeigeZahl(kIdHeizlast, m_heizlast);
    Geaendert();
}

void CHausPage::OnRegeln() {
    if (!LeseWerte()) return;
    const std::unique_ptr<CHaus2> haus = HausDerEingaben();
    CDlgHeizlast dlg(0, Dokument(), this, haus.get());
    dlg.m_eingabe.flaeche = static_cast<unsigned>(kVorgabeFlaeche);
    dlg.m_eingabe.spezLast = static_cast<unsigned>(kVorgabeSpezLast);
    if (dlg.doModal() != ui::kIdOk) return;
    m_heizlast = HeizlastEineStelle(dlg.m_ergebnis);
    ZeigeZahl(kIdHeizlast, m_heizlast);
    if (GetKelvoApp().GetLandCode() == kLandMitGewinnen) {
        m_gewinnIntern = m_gewinnSolar = GewinnAusHeizlast(m_heizlast);
        ui::DataExchange dx(*this, false);
        dx.zahl(kIdGewinnIntern, m_gewinnIntern, FeldRegel(ID_GewinnIntern));
        dx.zahl(kIdGewinnSolar, m_gewinnSolar, FeldRegel(ID_GewinnSolar));
    }
    Geaendert();
}

void CHausPage::OnKlimaort() {
    CKlimaDlg2 dlg(1, this);
    dlg.SetOrtName(m_klimaort);
    if (dlg.doModal() != ui::kIdOk) return;
    m_klimaort = dlg.GetOrtName();
    m_nat = CVRMdatenProvider2::Get().getNormAussenTemp(m_klimaort).GetFloatVal();
    ZeigeKlimaort();
    ZeigeZahl(kIdNAT, m_nat);
    Geaendert();
}

void CHausPage::OnExtern() {
    CVRMString option;
    GetKelvoApp().GetOptionsManager().GetStringWert(OPT_VEZIVO_VERO, option);
    const std::filesystem::path programm = ProgrammPfad(option);
    if (programm.empty()) {
        KVSMessageBoxID(kKeinProgramm, textid::kProduktCaption, platform::mb::ICONINFORMATION);
        if (CKelvoApp* app = FindeKelvoAppObjekt(); app && app->GetMainFrame())
            ui::postCommand(*app->GetMainFrame(), kBefehlOptionen);
        return;
    }
    // The program is started as it is, without a command line a shell would read, and only
    // when it is no code of another user: the option lies in the database the group shares.
    // What starts is the file judged, in a folder of the user's own (ProgrammStart.h).
    unsigned fehler = ProgrammFehler(programm);
    if (!fehler) {
        const CKelvoApp* app = FindeKelvoAppObjekt();
        platform::SProgrammPruefung pruefung = platform::PruefeProgramm(
            programm, app ? app->GetProgrammDatei().parent_path() : platform::programDir());
        if (pruefung.urteil == platform::CodeUrteil::FremderBesitzer ||
            pruefung.urteil == platform::CodeUrteil::FremdBeschreibbar)
        {
            SageFremdesProgramm(programm, pruefung);
            return;
        }
        if (pruefung.urteil != platform::CodeUrteil::Gut || !ui::Shell::start(pruefung.code.get(), pruefung.pfad, {}))
            fehler = kProgrammNichtAufrufbar;
    }
    if (!fehler) return;
    CVRMString text;
    text.Format(fehler, CVRMString::fromUtf8(programm.string()));
    KVSMessageBoxCaptionID(text, textid::kProduktCaption, platform::mb::ICONEXCLAMATION);
    ShowFehler(kFehlerProgramm, nullptr);
}

// ---- saving ----------------------------------------------------------------------------

// A record the page may write besides its house: none that is empty, and a library record
// only with the "conf" switch where the active database keeps it.
bool CHausPage::DarfSchreiben(const CVRMString& satz) {
    return !satz.empty() && (!IGlobal::IstBiboName(satz) ||
                             (GetKelvoApp().GetConfSchalter() && IGlobal::NimmtSatzAuf(satz)));
}

std::optional<int> CHausPage::MaxVorlaufWP() {
    CKelvoDoc& dokument = Dokument();
    if (dokument.IstBeschaeftigt()) return std::nullopt;
    CKombiWQuelle2& quelle = dokument.KombiWQuelle();
    if (quelle.IstGueltig() && (quelle.IstMonoEnergetisch() || quelle.IstBiValent())) return std::nullopt;
    CWPumpe2& wpumpe = dokument.WPumpe();
    if (!wpumpe.IstGueltig()) return std::nullopt;
    return wpgrenze::MaxVorlauf(wpumpe.getMVT(dokument.GetDimQuellTemp()));
}

void CHausPage::CheckVorlaufTemp() {
    const std::optional<int> max = MaxVorlaufWP();
    switch (PruefeVorlauf(m_vorlauf, m_ruecklauf, max)) {
        case 0:
            return;
        case 3121: {  // the heat pump's maximum
            CVRMString text;
            text.Format(3121u, static_cast<unsigned>(std::max(*max, 0)));
            ThrowFehlerText(text, nullptr);
        }
        default:
            ThrowFehler(3120, nullptr);
    }
}

bool CHausPage::PruefeEingaben() {
    if (!DeckungVollstaendig(m_arten)) {
        KVSMessageBoxID(kDeckungNicht100, kTitel, platform::mb::ICONINFORMATION);
        return false;
    }
    CheckVorlaufTemp();
    // A house that is never colder outside than inside has no heating year: the
    // evaluation would bill everything as hot water and call the solar share 100 %.
    if (m_nat >= static_cast<float>(m_raumTemp)) {
        CVRMString text;
        text.Format(kNATNichtUnterRaum, std::u16string_view(CResManager::getLangText(kTextNAT)),
                    std::u16string_view(CResManager::getLangText(kTextRaum)));
        KVSMessageBoxCaptionID(text, kTitel, platform::mb::ICONINFORMATION);
        return false;
    }
    if (!Beschaeftigt() && !CHaus2::LiegtImBereich(static_cast<float>(m_mru),
                                                   static_cast<float>(m_raumTemp), m_vorlauf)) {
        KVSMessageBoxID(kMRUFalsch, kTitel, platform::mb::ICONINFORMATION);
        return false;
    }
    if (!IstOrtGewaehlt(m_klimaort)) {
        KVSMessageBoxID(kKeinKlima, kTitel, platform::mb::ICONINFORMATION);
        return false;
    }
    if (!HausDerEingaben()->NormAussenTempPasstZumKlima()) {
        if (QWidget* feld = ui::child(this, kIdNAT)) feld->setFocus();
        return false;
    }
    // A heating limit below every month's mean leaves the house without a heating month:
    // said once here, instead of once for every month the evaluation asks.
    if (HausDerEingaben()->AnzahlHeizMonate() == 0) {
        KVSMessageBoxID(CHaus2::kKeinHeizmonat, kTitel, platform::mb::ICONINFORMATION);
        if (QWidget* feld = ui::child(this, kIdGrenzTemp)) feld->setFocus();
        return false;
    }
    return true;
}

bool CHausPage::DarfSpeichern() { return DarfKomponenteAendern(0, m_haus.getName()); }

void CHausPage::UebernimmWerte() {
    const float natVorher = m_haus.get(ID_NAT).GetFloatVal();
    SchreibeWerte(m_haus);
    CVRMdatenProvider2& orte = CVRMdatenProvider2::Get();
    m_haus.get(ID_Wetterort) = orte.GetKlimaortText666(m_klimaort);
    m_haus.get(ID_Sonnenort) = orte.GetKlimaortText668(m_klimaort);
    if (DarfSchreiben(m_quelle.getName()))
        m_quelle.get(ID_WQuelleOrt) = orte.GetKlimaortName(m_klimaort);
    NimmDimPunktDesOrts(natVorher);
    SchreibeSolaranlage();
}

void CHausPage::NimmDimPunktDesOrts(float natVorher) {
    m_dimPunktVorher.reset();
    m_dimPunktBehalten.reset();
    m_dimPunktSagen = false;
    const int tiefster = CDimPageLogik::TiefsterDimPunkt(m_nat);
    for (CVRMwerteListe* quelle : {&m_quelle, &m_quelle2}) {
        std::shared_ptr<CVRMwert> punkt;
        if (!DarfSchreiben(quelle->getName()) || !quelle->Lookup(ID_DimPunktTemp, punkt) || !punkt) continue;
        const bool erste = quelle == &m_quelle;
        // Only a mode with a second generator designs at the point; the others keep it
        // for a later change of mode without a word.
        std::shared_ptr<CVRMwert> modus;
        if (erste)
            m_dimPunktSagen = quelle->Lookup(ID_BetrWeiseIdx, modus) && modus &&
                              betrweise::MitBivalenzPunkt(modus->GetIntVal());
        if (punkt->GetIntVal() >= tiefster) {
            // A colder place keeps the point, which may have been the warmer place's lowest:
            // the planner hears it where a design there would start lower.
            if (erste && m_nat < natVorher && punkt->GetIntVal() > CDimPageLogik::FrischerDimPunkt(m_nat))
                m_dimPunktBehalten = punkt->GetIntVal();
            continue;
        }
        if (erste) m_dimPunktVorher = punkt->GetIntVal();
        *punkt = tiefster;
    }
}

void CHausPage::SchreibeSolaranlage() {
    if (!ISolar::IstGeladen()) return;
    // A project without a solar plant has nothing to tell one; a library plant is not
    // written (with the "conf" switch only where the database keeps it).
    const CVRMString anlage = Dokument().ProjektText(ID_Solar);
    if (!DarfSchreiben(anlage)) return;
    const int vorlauf = Gerundet(m_vorlauf);
    SetzeSolarWert(anlage, ID_SolSollTempH, CVRMVariant(static_cast<unsigned>(std::max(vorlauf, 0))));
    if (m_haus.get(ID_ProjMitSolar).GetBoolVal() && vorlauf != m_letzterVorlauf && !IstEingebettet())
        KVSMessageBoxID(kVorlaufGeaendert, kTitel, platform::mb::ICONINFORMATION);
}

std::vector<CEingabeSeite::SSpeicherListe> CHausPage::Listen() {
    std::vector<SSpeicherListe> listen = {{&m_haus, u"Haus-Daten HausPage", 1}};
    // Of the heat source only what this page changed is written: its location and design
    // point. The rest of the record may hold what the source's own pages derived in memory
    // and have not saved; a library source keeps its own and is never part of the save.
    if (NurGeaendert(m_quelle, m_quelleTeil, {ID_WQuelleOrt, ID_DimPunktTemp}))
        listen.push_back({&m_quelleTeil, u"WQ-Daten HausPage", 1});
    if (NurGeaendert(m_quelle2, m_quelle2Teil, {ID_DimPunktTemp})) listen.push_back({&m_quelle2Teil, nullptr, 1});
    return listen;
}

bool CHausPage::NurGeaendert(const CVRMwerteListe& quelle, CVRMwerteListe& teil,
                             std::initializer_list<TKelvoDatenID> ids) {
    teil.free();
    if (!DarfSchreiben(quelle.getName())) return false;
    teil.setName(quelle.getName());
    for (TKelvoDatenID id : ids) {
        std::shared_ptr<CVRMwert> wert;
        // The same value as the page's, so that the save marks it unchanged there too.
        if (quelle.Lookup(id, wert) && wert && wert->changed()) teil.SetAt(id, wert);
    }
    return !teil.IsEmpty();
}

void CHausPage::NachSpeichern() {
    m_letzterVorlauf = Gerundet(m_vorlauf);
    GetDatenSheet().RecalcTarifVerteilung(CKVSDatenSheetProtokoll::kProjekt);
    // Within the design wizard its last page sets the point; elsewhere the source's pages
    // show it, and the planner hears it.
    if (IstEingebettet()) return;
    if (m_dimPunktBehalten && m_dimPunktSagen) {
        CVRMString text;
        text.Format(kDimPunktBehalten, *m_dimPunktBehalten, m_klimaort, static_cast<double>(m_nat),
                    CDimPageLogik::FrischerDimPunkt(m_nat));
        KVSMessageBoxCaptionID(text, kTitel, platform::mb::ICONINFORMATION);
    }
    if (!m_dimPunktVorher) return;
    GetDatenSheet().UpdatePageDaten(komponente::kWarmwasser);
    if (!m_dimPunktSagen) return;
    CVRMString text;
    text.Format(kDimPunktAngehoben, *m_dimPunktVorher, m_klimaort, static_cast<double>(m_nat),
                CDimPageLogik::TiefsterDimPunkt(m_nat));
    KVSMessageBoxCaptionID(text, kTitel, platform::mb::ICONINFORMATION);
}

std::function<void()> CHausPage::GemerkterZustand() {
    return [this, vorlauf = m_letzterVorlauf] { m_letzterVorlauf = vorlauf; };
}

void CHausPage::OnSchliessen() {
    Dokument().ResetKomponenten();
    CEingabeSeite::OnSchliessen();
}
