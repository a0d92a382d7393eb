// The brine flow of the project's sources: the flow the program computes for a source that
// asks for it, taken in memory from the project as it stands, and its check by the flow's
// Reynolds number. The year, the design test and the VDI 4650 calculator all judge the flow
// through these, and the source's second page shows the same figure until its Save writes it.
#include <algorithm>
#include <exception>

#include "app/doc/DimEntzugLeistung.h"
#include "app/doc/KelvoDoc.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/errors/KVSMessageBox.h"
#include "model/source/QuellArtBetriebsweise.h"
#include "platform/messagebox/MessageBox.h"

namespace {

constexpr unsigned kStroemungZuLangsam = 3288;  // "Flow velocity in ground collector is too slow."
constexpr unsigned kStroemungSchnell = 5685;    // "The flow velocity ... is rather high."
constexpr unsigned kSeiteNichtGezeigt = 3257;   // "Error when showing data page"
constexpr unsigned kTitelSeite2 = 3185, kTitelSeite4 = 3465;  // "Heat source data (2)", "(4)"

}  // namespace

CWQuelle2::SVolStromBedarf CKelvoDoc::VolStromBedarf(int quellArt) {
    const unsigned anzahl = std::max(1u, m_projekt.GetWert(ID_AnzahlWP).GetUIntVal());
    return ::VolStromBedarf(m_wpumpe, anzahl, m_haus, m_projekt, quellArt);
}

void CKelvoDoc::LeiteVolStroemeAb() {
    if (!m_wpumpe.IstGueltig() || !m_haus.IstInitialisiert() || !m_kombiQuelle.IstGueltig()) return;
    for (int erste : {1, 0}) {
        if (erste == 0 && m_kombiQuelle.GetAnzahlWQuellen() < 2) continue;
        CWQuelle2* quelle = GetWQuelle(erste);
        if (!quelle || !quelle->IstGueltig()) continue;
        const int art = quelle->GetWert(ID_QuellMediumIdx).GetIntVal();
        if (!quellart::IstErdreich(art) || !quelle->GetWert(ID_BerechneVolStrom).GetBoolVal()) continue;
        quelle->SetzeWert(ID_VolStrom, CVRMVariant(quelle->WirksamerVolStrom(VolStromBedarf(art))));
    }
}

int CKelvoDoc::CheckReynoldsZahl(int ersteQuelle) {
    constexpr const char16_t* kOrt = u"CKelvoDoc::CheckReynoldsZahl";
    const bool gueltig = m_kombiQuelle.IstGueltig();
    if (!gueltig || m_kombiQuelle.GetAnzahlWQuellen() < (ersteQuelle ? 1 : 2)) {
        ShowFehler(textid::kDatenFehlen, kOrt);
        return 0;
    }
    CWQuelle2& quelle = *GetWQuelle(ersteQuelle);
    const int art = quelle.GetWert(ID_QuellMediumIdx).GetIntVal();
    if (art != quellart::kSonde && art != quellart::kFlachkollektor && art != quellart::kErdRohre)
        return 1;
    if (!m_wpumpe.IstGueltig()) return 0;
    if (IstDirektverdampfer()) return 1;
    LeiteVolStroemeAb();
    switch (quelle.BeurteileStroemung()) {
        case TStroemung::zuLangsam:
            ShowFehler(kStroemungZuLangsam, nullptr);
            try {
                OnEditDatenPage(ersteQuelle ? kWQ2Seite : kWQ2Seite2);
            } catch (const std::exception&) {
                ShowFehler2(kSeiteNichtGezeigt, ersteQuelle ? kTitelSeite2 : kTitelSeite4);
            }
            return 0;
        case TStroemung::schnell:
            KVSMessageBoxID(kStroemungSchnell, textid::kProduktCaption,
                            platform::mb::OK | platform::mb::ICONINFORMATION);
            return 1;
        case TStroemung::gut:
            break;
    }
    return 1;
}
