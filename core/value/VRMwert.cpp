/*
 * Implements a variant that holds, beside its current value, a default and a loaded value.
 * Constructors set all three alike and the scalar assignments touch only the current value.
 * change, reset and defval move values between the three, and changed() compares the current value
 * with the loaded one.
 */
#include "core/value/VRMwert.h"

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"

// Because all three values start out equal, a fresh value reports changed() as 0.
CVRMwert::CVRMwert(TVRMDataType type) : CVRMVariant(type), m_default(type), m_orig(type) {}
CVRMwert::CVRMwert(float value) : CVRMVariant(value), m_default(value), m_orig(value) {}
CVRMwert::CVRMwert(const char16_t* value) : CVRMVariant(value), m_default(value), m_orig(value) {}
CVRMwert::CVRMwert(const CVRMString& value) : CVRMVariant(value), m_default(value), m_orig(value) {}
CVRMwert::CVRMwert(unsigned int value) : CVRMVariant(value), m_default(value), m_orig(value) {}
CVRMwert::CVRMwert(int value) : CVRMVariant(value), m_default(value), m_orig(value) {}
CVRMwert::CVRMwert(bool value) : CVRMVariant(value), m_default(value), m_orig(value) {}
CVRMwert::CVRMwert(unsigned short value) : CVRMVariant(value), m_default(value), m_orig(value) {}

// Long and ULong go through the private variant constructor, so all three values hold what
// CVRMVariant::Long or ULong makes.
CVRMwert CVRMwert::Long(int64_t value) {
    return CVRMwert(CVRMVariant::Long(value));
}
CVRMwert CVRMwert::ULong(uint64_t value) {
    return CVRMwert(CVRMVariant::ULong(value));
}

CVRMwert::CVRMwert(const CVRMVariant& value)
    : CVRMVariant(value), m_default(value), m_orig(value) {}

// The three parts are first built as empty values of the source's type; the assignment then copies
// the variants as they are.
CVRMwert::CVRMwert(const CVRMwert& other)
    : CVRMVariant(other.GetVRMType()), m_default(other.GetVRMType()), m_orig(other.GetVRMType()) {
    *this = other;
}

CVRMwert::~CVRMwert() {
    Clear();
    m_default.Clear();
    m_orig.Clear();
}

// A clone must compare equal to its source, an empty value of a type included, so the
// variants are taken as they are rather than converted by their tags.
CVRMwert& CVRMwert::operator=(const CVRMwert& other) {
    if (this == &other) return *this;
    set(other);
    m_default.set(other.m_default);
    m_orig.set(other.m_orig);
    m_persistent = other.m_persistent;
    m_unlesbar = other.m_unlesbar;
    return *this;
}

CVRMwert& CVRMwert::operator=(float value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(const char16_t* value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(const CVRMString& value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(unsigned int value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(int value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(bool value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(unsigned short value) {
    return setzeWert(value);
}
CVRMwert& CVRMwert::operator=(const CVRMVariant& value) {
    return setzeWert(value);
}

// The default is left alone. After init(5), changed() is 0 and reset() brings back 5.
void CVRMwert::init(CVRMVariant value) {
    CVRMVariant::operator=(value);
    m_orig = value;
    m_unlesbar = false;
}

void CVRMwert::setDefault(const CVRMVariant& def) {
    // The check applies only when a value is already held; an empty value accepts a default of any
    // type.
    if (!IsEmpty() && def.GetVRMType() != GetVRMType())
        vrmcore::ReportError(textid::kDatenFehlen, u"CVRMwert::setDefault");
    m_default.set(def);
}

// Copying the current value into the loaded one sets changed() to 0. saveWert calls this after
// each write.
void CVRMwert::change() {
    m_orig.set(*this);
}

void CVRMwert::reset() {
    set(m_orig);
}

void CVRMwert::defval() {
    set(m_default);
    // Because the loaded value takes the default as well, the value does not count as changed
    // afterwards.
    m_orig.set(m_default);
}

int CVRMwert::changed() const {
    // Only the variant part is compared; the default and both flags play no part.
    return static_cast<const CVRMVariant&>(*this) == m_orig ? 0 : 1;
}

CVRMString CVRMwert::dump(const char16_t* prefix) const {
    CVRMString text;
    if (prefix)
        text.Format(u"%s: %s (Orig: %s)\n", prefix, toString(0), m_orig.toString(0));
    else
        text.Format(u"%s (Orig: %s)\n", toString(0), m_orig.toString(0));
    return text;
}
