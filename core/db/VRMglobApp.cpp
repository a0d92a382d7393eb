/*
 * Holds one user database and one library database for the whole process, reached through Get.
 * Init must come first: until it has run, the setters and GetDatenDir report error 3504. Reads go
 * to the active file, which is the library when biboOnly was set, and GetIniString falls back to
 * the library. Each operation runs under caught, so a reported failure returns 0, and list and
 * string results are cleared on failure.
 */
#include "core/db/VRMglobApp.h"

#include "core/db/GespeicherteZahl.h"

#include "core/db/LeererWert.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "platform/errors/UserException.h"
#include "platform/resources/Resources.h"

namespace {

// The operations report their own failure; the user exception only says that the report
// was shown, so it ends here as the result 0.
template <class F>
int caught(F&& f) {
    try {
        return f();
    } catch (const platform::UserException&) {
        return 0;
    }
}

}  // namespace

CVRMglobApp::CVRMglobApp() {
    Reset();
}

CVRMglobApp& CVRMglobApp::Get() {
    static CVRMglobApp app;
    return app;
}

void CVRMglobApp::Reset() {
    // The switch count moves on rather than restarting, so AenderungsStand after a reset differs
    // from the one before it.
    ++m_wechsel;
    m_initialised = false;
    m_biboOnly = 0;
    m_datenDir.clear();
    m_user = std::make_unique<CIniFile>(0);
    m_bibo = std::make_unique<CIniFile>(1);
}

void CVRMglobApp::ResetForTests() {
    Get().Reset();
}

int CVRMglobApp::Init(platform::ModuleHandle resourceModule, platform::Window*, int noNet) {
    // A second Init returns 1 at once and does not switch the resource module.
    if (m_initialised) return 1;
    return caught([&] {
        // When a report ends in the user exception, the resource module is not set and
        // m_initialised stays false.
        if (noNet != 0) vrmcore::ReportError(textid::kFehlerGlobal, u"CVRMglobApp::Init(NoNet)");
        // "NULL parameter"
        if (!resourceModule) vrmcore::ReportError(3502, u"CVRMglobApp::Init(res)");
        platform::setCurrentResourceModule(resourceModule);
        m_initialised = true;
        return 1;
    });
}

int CVRMglobApp::SetDatenDir(const CVRMString& dir) {
    return caught([&] {
        // "Module 'Global' not initialized !"
        if (!m_initialised) vrmcore::ReportError(3504, u"CVRMglobApp::SetDatenDir");
        m_datenDir = dir;
        return 1;
    });
}

int CVRMglobApp::GetDatenDir(CVRMString& dir) const {
    return caught([&] {
        // "Module 'Global' not initialized !"
        if (!m_initialised) vrmcore::ReportError(3504, u"CVRMglobApp::GetDatenDir");
        dir = m_datenDir;
        return 1;
    });
}

int CVRMglobApp::SetDatenDatei(const CVRMString& path) {
    return caught([&] {
        // "Module 'Global' not initialized !"
        if (!m_initialised) vrmcore::ReportError(3504, u"CVRMglobApp::SetDatenDatei");
        vrmcore::VergissGesagt();
        m_user->Init(path, false);
        return 1;
    });
}

int CVRMglobApp::SetBiboDatei(const CVRMString& path, int biboOnly) {
    return caught([&] {
        // "Module 'Global' not initialized !"
        if (!m_initialised) vrmcore::ReportError(3504, u"CVRMglobApp::SetBiboDatei");
        m_bibo->Init(path, true);
        // Loading a library raises the switch count, so AenderungsStand changes even when the new
        // file's own Stand equals the old one's.
        ++m_wechsel;
        m_biboOnly = biboOnly != 0 ? 1 : 0;
        // The user's records may name the library's: they are judged with both loaded.
        m_user->PruefeAufbau(*m_bibo);
        return 1;
    });
}

CIniFile& CVRMglobApp::AktiveDatei() {
    // With biboOnly set, the library alone is read through here.
    return m_biboOnly ? *m_bibo : *m_user;
}

int CVRMglobApp::GetStringListe(TKelvoListID listId, int withBibo, CVRMStringArray& out) {
    out.clear();
    const int result = caught([&] {
        CVRMStringArray values;
        // Library values come first, then the active file's. When the active file is the library,
        // it returns after one read and does not list the values twice.
        if (withBibo) {
            m_bibo->GetValuesFromSection(listId, values);
            out.insert(out.end(), values.begin(), values.end());
            if (&AktiveDatei() == m_bibo.get()) return 1;
        }
        AktiveDatei().GetValuesFromSection(listId, values);
        out.insert(out.end(), values.begin(), values.end());
        return 1;
    });
    // No half list: a failure leaves it empty.
    if (!result) out.clear();
    return result;
}

int CVRMglobApp::GetIniString(const CVRMString& section, const CVRMString& key, CVRMString& out,
                              const CVRMString& def) {
    const int result = caught([&] {
        CVRMString value;
        // The library is asked only when the active file returns false for the key.
        if (!AktiveDatei().GetIniString(section, key, CVRMString(), value))
            m_bibo->GetIniString(section, key, CVRMString(), value);
        // A key that exists with an empty value yields the marker rather than an empty string, so
        // it is not replaced by def; the next line then turns it into "". A missing key gives def.
        if (value.empty()) value = def;
        if (value == kValueFoundButEmpty) value.clear();
        out = std::move(value);
        return 1;
    });
    if (!result) out.clear();
    return result;
}

uint64_t CVRMglobApp::AenderungsStand() const {
    constexpr int kDateiBits = 40;
    // The switch count fills the bits from 40 up, and the two stands add below them. For example,
    // a switch count of 2 with stands 5 and 7 gives 2·2^40 + 12.
    return (m_wechsel << kDateiBits) + m_user->Stand() + m_bibo->Stand();
}

CVRMString CVRMglobApp::GetBiboDateiname() const {
    return m_bibo->GetPath();
}

bool CVRMglobApp::DatenGeladen() const {
    // Loaded only when both the user file and the library file have a path.
    return !m_user->GetPath().empty() && !m_bibo->GetPath().empty();
}
