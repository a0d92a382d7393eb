/*
 * Builds and fills the house results window. It registers its layout once and wires the document's
 * calculations into an SHausLeser. It lets CKelvoViewDlgLogik fill the chart and gather the list
 * lines and value texts, then copies those into the controls. The reader's callbacks call the
 * document only when Fuelle runs them, so the document is read in Fuelle's order. If any step
 * fails, the chart is hidden, but whatever texts and list lines were already produced are still
 * shown.
 */
#include "dialogs/KelvoViewDlg.h"

#include <QLineEdit>
#include <QListWidget>

#include "app/doc/KelvoDoc.h"
#include "controls/chart/HMXChart.h"
#include "dialogs/DlgTexte.h"
#include "dialogs/ErgebnisFenster.h"
#include "model/app/KelvoAppServices.h"
#include "model/app/OptionIds.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "platform/ui/DrawContext.h"

namespace {

using K = ui::ControlKind;
using L = CKelvoViewDlgLogik;

constexpr unsigned kTitel = 3335;  // "Results for building"
constexpr unsigned kNurLesen = ui::cs::EditReadOnly;

QString Qt16(const CVRMString& text) { return QString::fromStdU16String(text); }

}  // namespace

void RegistriereKelvoViewDlgVorlage() {
    if (ui::findDialogTemplate(CKelvoViewDlg::kIDD)) return;
    // One read-only value field, 11 units tall: 50 units wide in the solar group (x beyond 300)
    // and 48 in the left columns.
    const auto wert = [](int id, int x, int y) {
        return ui::ControlSpec{id, K::Edit, {x, y, x + (x > 300 ? 50 : 48), y + 11}, 0, u"", kNurLesen};
    };
    // Chart on the left, heading and month list on the right, the year table below the chart and
    // the solar group below the list.
    std::vector<ui::ControlSpec> c = {
        ergebnisfenster::ChartSpec(L::kIdChart, {5, 5, 247, 150}),
        {L::kIdUeberschrift, K::Static, {253, 5, 397, 25}, 0, u"", ui::dt::Center},
        {L::kIdListe, K::List, {253, 27, 397, 150}},
        {L::kIdJahrTitel, K::Static, {5, 157, 146, 166}},
        {L::kIdSpalteHeiz, K::Static, {150, 157, 198, 166}, 0, u"", ui::dt::Right},
        {L::kIdSpalteWW, K::Static, {202, 157, 250, 166}, 0, u"", ui::dt::Right},
        {L::kIdZeileWP, K::Static, {5, 171, 146, 180}},
        wert(L::kIdWPHeiz, 150, 169),
        wert(L::kIdWPWW, 202, 169),
        {L::kIdZeileZweiter, K::Static, {5, 185, 146, 194}},
        wert(L::kIdZweiterHeiz, 150, 183),
        wert(L::kIdZweiterWW, 202, 183),
        // The labels hold "Wärmepumpe/Erdreich" whole.
        {L::kIdGruppeSolar, K::Group, {258, 153, 397, 209}},
        {L::kIdLabelSolarHeiz, K::Static, {264, 165, 340, 174}},
        wert(L::kIdSolarHeiz, 342, 163),
        {L::kIdLabelSolarWW, K::Static, {264, 179, 340, 188}},
        wert(L::kIdSolarWW, 342, 177),
        {L::kIdLabelSolarErde, K::Static, {264, 193, 340, 202}},
        wert(L::kIdSolarErde, 342, 191),
        {L::kIdHilfe, K::Button, {200, 197, 250, 210}},
    };
    // The window is 402 by 214 units; the German title is replaced in onInitDialog.
    ui::registerDialogTemplate({CKelvoViewDlg::kIDD, {402, 214}, 0, u"Hausergebnisse", c});
}

CKelvoViewDlg::CKelvoViewDlg(CKelvoDoc& dokument, QWidget* parent)
    : CHilfeDlg(kIDD, u"hausergs", parent), m_dokument(dokument) {
    // Runs on every construction; after the first call it returns at once.
    RegistriereKelvoViewDlgVorlage();
}

SHausLeser CKelvoViewDlg::Leser() {
    SHausLeser leser;
    // Each callback captures this, so the reader must not be used after the dialog is gone.
    // GetAuswertDaten also fills monate, which is discarded here.
    leser.jahr = [this](CKelvoErgebnisse& ergebnisse, CAuswertDaten& jahr) {
        std::array<float, 12> monate{};
        m_dokument.GetAuswertDaten(ergebnisse, jahr, monate, 0, 0.0f);
    };
    leser.heizbedarf = [this](int m) { return m_dokument.MomHeizbedarf(m, 0.0f, false); };
    leser.warmwasser = [this](std::array<float, 12>& kWh) { m_dokument.Haus().MonatlicherWWbedarf(kWh); };
    leser.vorlauf = [this](int m) { return m_dokument.MomVorlaufTemp(m); };
    // These two flags are read at once, unlike the callbacks.
    leser.festeVorlauf = m_dokument.IstKonstanteVorlaufTemp();
    leser.solarProjekt = m_dokument.Haus().IstSolarProjekt(m_dokument.ProjektText(ID_Solar));
    return leser;
}

bool CKelvoViewDlg::onInitDialog() {
    CHMXChart* chart = ergebnisfenster::Chart(this, L::kIdChart);
    // Defaults to false so the heat-pump row label can still be chosen when a failure comes before
    // the reader is built.
    bool solarProjekt = false;
    try {
        // A missing chart throws inside the try, so the texts and fields below are still set.
        if (!chart) ThrowFehler(ergebnisfenster::kKeinChart, nullptr);
        SHausFarben farben;
        farben.hintergrund = ergebnisfenster::Farbe(OPT_COLOR_BKGND_HAUS);
        farben.heizung = ergebnisfenster::Farbe(OPT_COLOR_HEIZ_BEDARF);
        farben.warmwasser = ergebnisfenster::Farbe(OPT_COLOR_WAWA_BEDARF);
        farben.solar = ergebnisfenster::Farbe(OPT_COLOR_SOLAR_GEWINN);
        m_logik.InitChart(*chart, farben);
        setWindowTitle(Qt16(m_dokument.GetPathName()) + QStringLiteral(" - ") + DlgText(kTitel));
        const SHausLeser leser = Leser();
        solarProjekt = leser.solarProjekt;
        // Fuelle may throw part way through; the lines and texts gathered up to then stay in
        // m_logik and are shown below.
        m_logik.Fuelle(*chart, leser);
        chart->show();
        chart->Redraw();
    } catch (const std::exception&) {
        // What was filled stays; the chart is not shown half-made.
        if (chart) chart->hide();
    }
    // Runs whether or not filling succeeded; the heat-pump row label depends on whether this is a
    // solar project.
    SetzeDlgTexte(*this, {{L::kIdUeberschrift, 5025}, {L::kIdJahrTitel, 5026},
                          {L::kIdSpalteHeiz, 5027}, {L::kIdSpalteWW, 5028},
                          {L::kIdZeileWP, L::ZeilenLabelWP(solarProjekt)},
                          {L::kIdZeileZweiter, 5030}, {L::kIdGruppeSolar, 5031, true},
                          {L::kIdLabelSolarHeiz, 5032}, {L::kIdLabelSolarWW, 5033},
                          {L::kIdLabelSolarErde, L::kLabelSolarErde}, {L::kIdHilfe, 5178}});
    if (auto* liste = qobject_cast<QListWidget*>(ui::child(this, L::kIdListe))) {
        liste->clear();
        for (const CVRMString& zeile : m_logik.Zeilen()) liste->addItem(Qt16(zeile));
    }
    // Texte holds the year values produced by Jahreswerte, keyed by control id.
    for (const auto& [id, text] : m_logik.Texte()) ui::setChildText(this, id, text);
    // Right-aligns the numeric value fields.
    for (int id : {L::kIdWPHeiz, L::kIdWPWW, L::kIdZweiterHeiz, L::kIdZweiterWW, L::kIdSolarHeiz,
                   L::kIdSolarWW, L::kIdSolarErde})
        if (auto* feld = qobject_cast<QLineEdit*>(ui::child(this, id))) feld->setAlignment(Qt::AlignRight);
    FaerbeNurLesendeFelder(*this);
    return true;
}

