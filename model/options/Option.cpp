/*
 * Holds one option's value and its creation default as variants of fixed kind, reads the value
 * from section Optionen, and compares it with what a read would give. Every getter and setter
 * checks the kind first, so a long option never takes a float. load reads by the current kind with
 * the current value as fallback, then corrects text options in KorrigiereText.
 */
#include "model/options/Option.h"

#include "core/db/Global.h"
#include "core/text/SprachMarken.h"
#include "core/text/TextIdConstants.h"
#include "model/errors/Fehler.h"
#include "model/options/OptionTable.h"
#include "platform/numbers/Numbers.h"

namespace {

constexpr unsigned kFalscherTyp = 3439;  // "Wrong type of variant variable"

void PruefeKey(const CVRMString& key, const char16_t* ort) {
    if (key.IsEmpty()) ThrowFehler(textid::kDatenFehlen, ort);
}

void PruefeArt(const CVRMVariant& wert, TVRMDataType art, const char16_t* ort) {
    if (wert.GetVRMType() != art) ThrowFehler(kFalscherTyp, ort);
}

bool IstOrtOption(uint32_t id) {
    return id == OPT_DEF_KLIMAORT || id == OPT_DEF_WETTERORT || id == OPT_DEF_BODENORT;
}

// A drive path ("C:\...") or, on this platform, a path from the root is not relative.
bool IstAbsoluterPfad(const CVRMString& pfad) {
    return pfad.Find(u':') >= 0 || (!pfad.IsEmpty() && (pfad[0] == u'/' || pfad[0] == u'\\'));
}

}  // namespace

// Value and default start equal; ZurueckAufStandard copies the default back.
COption::COption(uint32_t id, const CVRMString& key, const CVRMString& standard, int32_t speichern)
    : m_wert(standard), m_id(id), m_key(key), m_speichern(speichern), m_standard(standard) {
    PruefeKey(key, u"COption::COption(s)");
}

// The int is wrapped as a long variant, so GetArt reports vrmLong for this option.
COption::COption(uint32_t id, const CVRMString& key, int32_t standard, int32_t speichern)
    : m_wert(CVRMVariant::Long(standard)),
      m_id(id),
      m_key(key),
      m_speichern(speichern),
      m_standard(CVRMVariant::Long(standard)) {
    PruefeKey(key, u"COption::COption(l)");
}

COption::COption(uint32_t id, const CVRMString& key, float standard, int32_t speichern)
    : m_wert(standard), m_id(id), m_key(key), m_speichern(speichern), m_standard(standard) {
    PruefeKey(key, u"COption::COption(f)");
}

CVRMString COption::GetStringWert() const {
    PruefeArt(m_wert, vrmString, u"COption::GetStringWert");
    return m_wert.GetStringVal();
}

int32_t COption::GetLongWert() const {
    PruefeArt(m_wert, vrmLong, u"COption::GetLongWert");
    // The value is read unsigned and cast back to signed.
    return static_cast<int32_t>(m_wert.GetUIntVal());
}

float COption::GetFloatWert() const {
    PruefeArt(m_wert, vrmFloat, u"COption::GetFloatWert");
    return m_wert.GetFloatVal();
}

void COption::SetStringWert(const CVRMString& wert) {
    PruefeArt(m_wert, vrmString, u"COption::SetStringWert");
    m_wert = wert;
}

void COption::SetLongWert(int32_t wert) {
    PruefeArt(m_wert, vrmLong, u"COption::SetLongWert");
    m_wert.SetLong(wert);
}

void COption::SetFloatWert(float wert) {
    PruefeArt(m_wert, vrmFloat, u"COption::SetFloatWert");
    m_wert = wert;
}

void COption::load(const CVRMString& programmOrdner) {
    const CVRMString sektion(kOptionenSektion);
    switch (m_wert.GetVRMType()) {
        case vrmLong:
            // The fallback is the current value, not the default: a missing key leaves whatever
            // was set before load.
            m_wert.SetLong(IGlobal::ReadIniLong(sektion, m_key, GetLongWert()));
            break;
        case vrmFloat:
            m_wert = IGlobal::ReadIniFloat(sektion, m_key, GetFloatWert());
            break;
        case vrmString: {
            CVRMString text;
            IGlobal::ReadIniString(sektion, m_key, text, GetStringWert());
            m_wert = text;
            // Corrections run on every load of a text, so a marker or relative path read from the
            // database is fixed each time.
            KorrigiereText(programmOrdner);
            break;
        }
        default:
            ThrowFehler(textid::kFalscheKonstante, u"COption::load");
    }
}

bool COption::WieGespeichert(const CVRMString& programmOrdner) const {
    const CVRMString sektion(kOptionenSektion);
    switch (m_wert.GetVRMType()) {
        case vrmLong:
        case vrmFloat: {
            const bool ganz = m_wert.GetVRMType() == vrmLong;
            CVRMString text;
            IGlobal::ReadIniString(sektion, m_key, text, CVRMString());
            // A missing key matches only while the value is still the default.
            if (text.IsEmpty()) return m_wert == m_standard;
            const auto zahl = platform::parseStoredNumber(
                text, ganz ? platform::StoredNumber::Int32 : platform::StoredNumber::Float);
            if (!zahl) return false;
            // A text that does not parse never matches; one that does is compared by value.
            return ganz ? *zahl == GetLongWert() : static_cast<float>(*zahl) == GetFloatWert();
        }
        case vrmString: {
            // As a load reads it: a key that neither database holds gives the default.
            COption gelesen(*this);
            gelesen.ZurueckAufStandard();
            gelesen.load(programmOrdner);
            return gelesen.GetStringWert() == GetStringWert();
        }
        default:
            return false;
    }
}

void COption::KorrigiereText(const CVRMString& programmOrdner) {
    CVRMString text = m_wert.GetStringVal();
    if (IstOrtOption(m_id)) {
        // Saved in another language, a marker reads as this language's form of it: the
        // pages and the records made from the option know that one.
        if (sprachmarke::Ist(textid::kOhneOrt, text))
            text = m_standard.GetStringVal();
        else
            text = sprachmarke::InDieserSprache(text);
    } else if (m_id == OPT_NAME_ZET) {
        text.Trim();
        // A name of only blanks becomes the text of textid::kHolzheizung.
        if (text.IsEmpty()) text = CVRMString(textid::kHolzheizung, nullptr);
    } else if (m_id == OPT_IMG_DIR) {
        // The folder is joined in front as it stands; no separator is added.
        if (!IstAbsoluterPfad(text)) text = programmOrdner + text;
    }
    m_wert = text;
}
