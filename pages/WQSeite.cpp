/*
 * Base of the two heat-source pages. It reaches the edited source through the document, at index 1
 * for the first page and 0 for the second. It shows the Reynolds number of that source's flow and
 * checks a computed flow against the flow field's limit. After the base save handler runs, the
 * Reynolds field is refreshed only if the page is left unmodified.
 */
#include "pages/WQSeite.h"

#include <algorithm>
#include <cmath>

#include "app/doc/KelvoDoc.h"
#include "core/value/FeldRegeln.h"
#include "model/errors/KVSMessageBox.h"
#include "model/source/WQuelle2.h"
#include "platform/numbers/Numbers.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/ui/DataExchange.h"

namespace {

constexpr unsigned kVolStromUeberFeld = 8401;  // "The brine flow computed for this source, %.1f m³/h, ..."

}  // namespace

CWQSeite::CWQSeite(const SSeitenArt& art, int eingebettet, bool erste, int reynoldsId)
    : CEingabeSeite(art, eingebettet), m_erste(erste), m_reynoldsId(reynoldsId) {}

bool CWQSeite::DesignModus() const {
    // Any nonzero dimension mode counts, and in it ZeigeReynolds leaves the number as it is.
    return Dokument().GetDimModus() != 0;
}

bool CWQSeite::Direkt() const {
    CWPumpe2& wp = Dokument().WPumpe();
    return wp.IstGueltig() && wp.GetWert(ID_MedienTyp).GetIntVal() == 3;
}

CWQuelle2* CWQSeite::Quelle() const {
    return Dokument().GetWQuelle(m_erste ? 1 : 0);
}

IDatenConsumer* CWQSeite::GetKomponente() {
    return Quelle();
}

QComboBox* CWQSeite::Box(int id) const {
    return qobject_cast<QComboBox*>(ui::child(const_cast<CWQSeite*>(this), id));
}

void CWQSeite::ZeigeReynolds() {
    if (DesignModus()) return;
    if (CWQuelle2* q = Quelle(); q && q->IstGueltig()) {
        // The flow the judges of the plant take.
        Dokument().LeiteVolStroemeAb();
        // Floored and clamped before it is stored unsigned: 2300.7 becomes 2300, and -4.2 floors
        // to -5 and becomes 0.
        const int ganz = platform::toInt32(std::floor(q->GetReynoldsZahl()));
        m_reynolds = static_cast<unsigned>(std::max(0, ganz));
    }
    // Without a valid source, the previously held number is written to the field again.
    if (hasWindow()) {
        ui::DataExchange dx(*this, false);
        dx.unsignedInt(m_reynoldsId, m_reynolds);
    }
}

bool CWQSeite::VolStromImFeld(float strom) const {
    const SFeldRegel& regel = FeldRegel(ID_VolStrom);
    // A flow equal to the limit passes. Because the test is a negated greater-than, a NaN flow
    // passes too.
    if (!(strom > static_cast<float>(regel.max))) return true;
    CVRMString text;
    text.Format(kVolStromUeberFeld, static_cast<double>(strom), regel.max);
    KVSMessageBoxCaptionID(text, TitelTextId(), platform::mb::ICONINFORMATION);
    return false;
}

void CWQSeite::onOK() {
    CEingabeSeite::onOK();
    // Refreshes only when the base handling left the page unmodified.
    if (!m_modified) ZeigeReynolds();
}
