/*
 * Builds and reads one collector yield record. The constructor stores the key and the twelve
 * monthly yields, then reports the pair if it fails IstGueltig. IstGueltig tests the key and every
 * yield against the record rules. A month is checked against kMonate before it is read.
 */
#include "solar/KollektorErtrag.h"

#include <algorithm>

#include "core/records/KollektorErtragsRegel.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"

CKollektorErtrag::CKollektorErtrag(unsigned short key, const Ertraege& ertraege)
    : m_key(key), m_ertraege(ertraege) {
    if (!IstGueltig(key, ertraege))
        vrmcore::ReportError(textid::kNichtInitialisiert, u"CKollektorErtrag::CKollektorErtrag");
}

bool CKollektorErtrag::IstGueltig(unsigned short key, const Ertraege& ertraege) {
    return kollektorertrag::IstTemperatur(key) &&
           std::all_of(ertraege.begin(), ertraege.end(),
                       [](float y) { return kollektorertrag::IstErtrag(y); });
}

float CKollektorErtrag::GetKollektorErtrag(unsigned short monat) const {
    if (monat >= kMonate)
        vrmcore::ReportError(textid::kDatenFehlen, u"CKollektorErtrag::GetKollektorErtrag");
    return m_ertraege[monat];
}
