/*
 * Wraps each Global boundary function behind IGlobal and passes each status through pruefe. A zero
 * status becomes a UserException with no new box when the boundary has already reported it;
 * otherwise its text is reported. Numbers are read as text first, where an empty text gives the
 * caller's default and any other text must follow the stored-number rule. Writes are formatted
 * through text ids, and doubles and floats are checked to be finite first. InitInterface checks
 * the version of the library's own file before it initializes the module and stores its version
 * text.
 */
#include "core/db/Global.h"

#include <cmath>
#include <string_view>

#include "core/db/GespeicherteZahl.h"
#include "core/db/GlobalExports.h"
#include "core/db/SectionNames.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "platform/errors/UserException.h"
#include "platform/modules/Module.h"
#include "platform/numbers/Numbers.h"
#include "platform/resources/Resources.h"

// This holds "?" until InitInterface has read the file's version.
CVRMString IGlobal::m_strVersion = u"?";

namespace {

// A failed boundary function has shown its box; the facade adds its report only where
// that box was the boundary's own (3501), never to an error the user has seen already.
void pruefe(int result, unsigned textId) {
    // Any nonzero result counts as success.
    if (result) return;
    if (GlobalLetzterFehlerGemeldet()) throw platform::UserException();
    vrmcore::ReportError(textId, std::u16string_view());
}

constexpr unsigned kSchnittstellenFehler = 3482;  // "Error in interface of module 'Global'"
constexpr unsigned kDateiNichtGefunden = 4297;    // "Database file not found!"

// The file this library was loaded from: the one whose stamp the program relies on.
CVRMString eigeneDatei() {
    // The address of one of this library's own functions locates the module file that holds this
    // code.
    const auto file =
        platform::moduleFileOfAddress(reinterpret_cast<const void*>(&IGlobal::InitInterface));
    return CVRMString::fromUtf8(file.string());
}

// Never NaN or infinity into a database: a non-finite number is a program error.
void pruefeEndlich(double value) {
    XAssert(std::isfinite(value) ? 1 : 0);
}

// The number a stored text holds, by the one rule for stored numbers: a text that is not
// wholly a finite number of its kind is reported with its record, key and text.
double gespeicherteZahl(const CVRMString& section, const CVRMString& key, const CVRMString& text,
                        platform::StoredNumber art) {
    return vrmcore::GespeicherteZahl(text, art, {section, key});
}

// The read text of a number, or empty when the key is missing or stored empty.
CVRMString zahlText(const CVRMString& section, const CVRMString& key) {
    CVRMString text;
    // The default is empty, so a missing key and a key stored empty both give an empty text.
    IGlobal::ReadIniString(section, key, text, CVRMString());
    return text;
}

void schreibeFormat(const CVRMString& section, const CVRMString& key, unsigned formatId,
                    const platform::FormatArg& value, int flush) {
    CVRMString text;
    text.Format(formatId, value);
    IGlobal::WriteIniString(section, key, text, flush);
}

// The names of a list, each followed by the token separator.
void listeAlsText(TKelvoListID list, CVRMString& out, int withBibo) {
    CVRMStringArray names;
    IGlobal::GetStringListe(list, names, withBibo);
    // The output is cleared only after the names are read, so a failed read throws before it
    // changes out.
    out.clear();
    // Every name gets the separator after it, the last one too; an empty list gives an empty text.
    for (const auto& name : names) {
        out += name;
        out += vrmdb::kTokenTrenner;
    }
}

}  // namespace

bool vrmcore::PruefeKernVersion(int version, const CVRMString& file) {
    // The combined number from GetDateiVersionsInfo is compared, so the same encoding is used on
    // both sides.
    if (version >= kMindestVersionKern) return true;
    CVRMString text;
    // "Version %s or higher of file"
    text.Format(3272u, getVersionString(kMindestVersionKern), file);
    ShowErrorBox(0, text);
    return false;
}

CVRMString vrmcore::VersionsText(const CVRMString& file) {
    uint16_t major = 0, minor = 0, build = 0, revision = 0;
    pruefe(GlobalGetVersionsInfo(file, major, minor, build, revision), kSchnittstellenFehler);
    return getVersionString(major, minor, build, revision);
}

int IGlobal::InitInterface(int noNet, platform::Window* mainWnd) {
    const CVRMString file = eigeneDatei();
    try {
        // A combined version of 0 means the version could not be determined, and that is reported.
        const int version = GetDateiVersionsInfo(file);
        if (version == 0)
            vrmcore::ReportError(3308, file);  // "Error when determining file version"
        // The box has been shown already; the caller sees only the 0.
        if (!vrmcore::PruefeKernVersion(version, file)) return 0;
        if (!InitGlobalModul(platform::currentResourceModule(), mainWnd, noNet))
            vrmcore::ReportError(4312, std::u16string_view());  // "Module Global not initialized"
        // From the record's own numbers: the combined number loses a build above 9.
        m_strVersion = vrmcore::VersionsText(file);
        return IstInitialisiert();
    } catch (const platform::UserException&) {
        return 0;
    }
}

int IGlobal::IstInitialisiert() {
    return GlobalIstInitialisiert();
}

int IGlobal::GetDateiVersionsInfo(const CVRMString& file) {
    uint16_t major = 0, minor = 0, build = 0, revision = 0;
    pruefe(GlobalGetVersionsInfo(file, major, minor, build, revision), kSchnittstellenFehler);
    return major * 10000 + minor * 1000 + build * 10 + revision;
}

void IGlobal::SetDatenDir(const CVRMString& dir) {
    pruefe(GlobalSetDatenDir(dir), kSchnittstellenFehler);
}

void IGlobal::GetDatenDir(CVRMString& dir) {
    // A failure here is reported as a database file not found, not as an interface error; the
    // other getters of a file or folder do the same.
    pruefe(GlobalGetDatenDir(dir), kDateiNichtGefunden);
}

void IGlobal::SetDatenDatei(const CVRMString& path) {
    pruefe(GlobalSetDatenDatei(path), kSchnittstellenFehler);
}

void IGlobal::SetBiboDatei(const CVRMString& path, int biboOnly) {
    pruefe(GlobalSetBiboDatei(path, biboOnly), kDateiNichtGefunden);
}

uint64_t IGlobal::AenderungsStand() {
    return GlobalGetAenderungsStand();
}

uint64_t IGlobal::LadeStand() {
    return GlobalGetLadeStand();
}

void IGlobal::GetBiboDateiname(CVRMString& path) {
    pruefe(GlobalGetBiboDateiname(path), kDateiNichtGefunden);
}

void IGlobal::GetBiboVersion(CVRMString& version) {
    pruefe(GlobalGetBiboVersion(version), kSchnittstellenFehler);
}

void IGlobal::ReadIniString(const CVRMString& section, const CVRMString& key, CVRMString& out,
                            const CVRMString& def) {
    pruefe(GlobalGetIniString(section, key, out, def), kSchnittstellenFehler);
}

int IGlobal::ReadIniInt(const CVRMString& section, const CVRMString& key, int def) {
    // Delegating to ReadIniLong means the same Int32 rule is applied, with the same default on an
    // empty text.
    return ReadIniLong(section, key, def);
}

int32_t IGlobal::ReadIniLong(const CVRMString& section, const CVRMString& key, int32_t def) {
    const CVRMString text = zahlText(section, key);
    // Only an empty text falls back to the default; a text that is not a valid number is reported
    // and never defaulted.
    if (text.empty()) return def;
    return static_cast<int32_t>(
        gespeicherteZahl(section, key, text, platform::StoredNumber::Int32));
}

uint32_t IGlobal::ReadIniClr(const CVRMString& section, const CVRMString& key, uint32_t def) {
    const CVRMString text = zahlText(section, key);
    if (text.empty()) return def;
    return static_cast<uint32_t>(
        gespeicherteZahl(section, key, text, platform::StoredNumber::UInt32));
}

double IGlobal::ReadIniDouble(const CVRMString& section, const CVRMString& key, double def) {
    const CVRMString text = zahlText(section, key);
    // A double is read the same way as the integer reads, with the Double kind.
    return text.empty() ? def
                        : gespeicherteZahl(section, key, text, platform::StoredNumber::Double);
}

float IGlobal::ReadIniFloat(const CVRMString& section, const CVRMString& key, float def) {
    const CVRMString text = zahlText(section, key);
    if (text.empty()) return def;
    // The text is checked against the Float kind before the double is narrowed to float.
    return static_cast<float>(gespeicherteZahl(section, key, text, platform::StoredNumber::Float));
}

void IGlobal::WriteIniString(const CVRMString& section, const CVRMString& key,
                             const CVRMString& value, int flush) {
    pruefe(GlobalWriteIniString(section, key, value, flush), kSchnittstellenFehler);
}

void IGlobal::WriteIniInt(const CVRMString& section, const CVRMString& key, int value, int flush) {
    // The int and long writes differ only in their format text id.
    schreibeFormat(section, key, textid::kFormatI, value, flush);
}

void IGlobal::WriteIniLong(const CVRMString& section, const CVRMString& key, int32_t value,
                           int flush) {
    schreibeFormat(section, key, textid::kFormatLi, value, flush);
}

void IGlobal::WriteIniClr(const CVRMString& section, const CVRMString& key, uint32_t value,
                          int flush) {
    // A colour is written as unsigned, matching the UInt32 kind that ReadIniClr reads it with.
    schreibeFormat(section, key, textid::kFormatLu, value, flush);
}

void IGlobal::WriteIniDouble(const CVRMString& section, const CVRMString& key, double value,
                             int flush) {
    // The value is checked before it is formatted, so no NaN or infinite text reaches the file.
    pruefeEndlich(value);
    schreibeFormat(section, key, textid::kFormatF, value, flush);
}

void IGlobal::WriteIniFloat(const CVRMString& section, const CVRMString& key, float value,
                            int flush) {
    // The float is widened to double for the check; an infinite float stays infinite.
    pruefeEndlich(value);
    schreibeFormat(section, key, textid::kFormatF, value, flush);
}

void IGlobal::DeleteSection(const CVRMString& section, int flush) {
    pruefe(GlobalDeleteSection(section, flush), kSchnittstellenFehler);
}

void IGlobal::DeleteKeyInSection(const CVRMString& section, const CVRMString& key, int flush) {
    pruefe(GlobalDeleteKeyInSection(section, key, flush), kSchnittstellenFehler);
}

void IGlobal::DeleteValueInSection(const CVRMString& section, const CVRMString& value, int flush) {
    pruefe(GlobalDeleteValueInSection(section, value, flush), kSchnittstellenFehler);
}

int IGlobal::AddValueToSection(const CVRMString& section, const CVRMString& keyPrefix,
                               const CVRMString& value, int flush) {
    const int result = GlobalAddValueToSection(section, keyPrefix, value, flush);
    // The nonzero result is both the success status and the value given back.
    pruefe(result, kSchnittstellenFehler);
    return result;
}

int IGlobal::ValueIsUsed(const CVRMString& useKey, CVRMString& name, CVRMString& where, int mode) {
    int hit = 0;
    // The hit is a separate output, apart from the success status.
    pruefe(GlobalValueIsUsed(useKey, name, where, hit, mode), kSchnittstellenFehler);
    return hit;
}

void IGlobal::WriteIniValues() {
    // This is saveToDisk with an empty target, no lists and flag 0.
    pruefe(GlobalWriteIniValues(CVRMString(), nullptr, nullptr, 0), kSchnittstellenFehler);
}

void IGlobal::saveToDisk(const CVRMString& target, const CVRMStringArray* first,
                         const CVRMStringArray* second, int flag) {
    pruefe(GlobalWriteIniValues(target, first, second, flag), kSchnittstellenFehler);
}

bool IGlobal::NimmtSatzAuf(const CVRMString& section) {
    int result = 0;
    pruefe(GlobalNimmtSatzAuf(section, result), kSchnittstellenFehler);
    return result != 0;
}

void IGlobal::BeginneVorgang() {
    pruefe(GlobalBeginneVorgang(), kSchnittstellenFehler);
}

void IGlobal::BeendeVorgang(int abschliessen) {
    pruefe(GlobalBeendeVorgang(abschliessen), kSchnittstellenFehler);
}

bool IGlobal::SetzeVorgaengeAus() {
    int ausgesetzt = 0;
    pruefe(GlobalSetzeVorgaengeAus(ausgesetzt), kSchnittstellenFehler);
    return ausgesetzt != 0;
}

void IGlobal::NimmVorgaengeWieder() {
    pruefe(GlobalNimmVorgaengeWieder(), kSchnittstellenFehler);
}

void IGlobal::SchreibeVorgaenge() {
    pruefe(GlobalSchreibeVorgaenge(), kSchnittstellenFehler);
}

void IGlobal::GetStringListe(TKelvoListID listId, CVRMStringArray& out, int withBibo) {
    pruefe(GlobalGetStringListe(listId, withBibo, out), kSchnittstellenFehler);
}

void IGlobal::GetStringListe(TKelvoListID listId, CVRMStringArray& userList,
                             CVRMStringArray& fullList, const CVRMStringArray* filter) {
    // The user list is read without the library (0) and the full list with it (1); a filter, when
    // given, is applied to both after both reads.
    GetStringListe(listId, userList, 0);
    GetStringListe(listId, fullList, 1);
    if (!filter) return;
    FilterListe(listId, userList, *filter);
    FilterListe(listId, fullList, *filter);
}

void IGlobal::GetValuesFromSection(const CVRMString& section, CVRMStringArray& out, int bibo) {
    pruefe(GlobalGetValuesFromSection(section, out, bibo), kSchnittstellenFehler);
}

void IGlobal::GetSolarAnlagen(CVRMString& out, int withBibo) {
    listeAlsText(LISTE_SOLARANLAGEN, out, withBibo);
}

void IGlobal::GetKollektoren(CVRMString& out, int withBibo) {
    listeAlsText(LISTE_SOLARKOLLEKTOREN, out, withBibo);
}

void IGlobal::GetKuehlAnlagen(CVRMString& out, int withBibo) {
    listeAlsText(LISTE_KUEHLANLAGEN, out, withBibo);
}

void IGlobal::GetAbluftAnlagen(CVRMString& out, int withBibo) {
    listeAlsText(LISTE_ABLUFTANLAGEN, out, withBibo);
}

int IGlobal::getLandVonOrt(const CVRMString& ort, const CVRMStringArray& laender) {
    // The index of the first country whose text, formatted by kFormatKlammer, occurs in ort is
    // returned, or -1 when none occurs.
    for (int i = 0; i < laender.GetSize(); ++i) {
        CVRMString inKlammern;
        inKlammern.Format(textid::kFormatKlammer, laender[static_cast<size_t>(i)]);
        if (ort.Find(inKlammern) >= 0) return i;
    }
    return -1;
}

bool IGlobal::IstBiboName(const CVRMString& name) {
    return GlobalIstBiboName(name) != 0;
}

bool IGlobal::HatSatz(const CVRMString& name) {
    // The user database (0) is searched first, then the library (1). A failed lookup in either
    // counts as no record there, so this call never throws.
    for (int bibo : {0, 1}) {
        try {
            if (HatSatzIn(name, bibo)) return true;
        } catch (const platform::UserException&) {
        }
    }
    return false;
}

bool IGlobal::HatSatzIn(const CVRMString& name, int bibo) {
    // No record has an empty name; asking for one would report a wrong parameter.
    if (name.empty()) return false;
    CVRMStringArray werte;
    GetValuesFromSection(name, werte, bibo);
    // A record counts as present when its section has at least one value.
    return !werte.empty();
}

int IGlobal::KVSMessageBox(const CVRMString& text, unsigned captionId, uint32_t style,
                           platform::Window* parent) {
    // The four message box overloads pass their arguments straight to the boundary and return its
    // result unchecked.
    return GlobalMessageBox(text, captionId, style, parent);
}

int IGlobal::KVSMessageBox(unsigned textId, unsigned captionId, uint32_t style,
                           platform::Window* parent) {
    return GlobalMessageBox(textId, captionId, style, parent);
}

int IGlobal::KVSMessageBox(const CVRMString& text, const CVRMString& caption, uint32_t style,
                           platform::Window* parent) {
    return GlobalMessageBox(text, caption, style, parent);
}

int IGlobal::KVSMessageBox(unsigned textId, const CVRMString& caption, uint32_t style,
                           platform::Window* parent) {
    return GlobalMessageBox(textId, caption, style, parent);
}

void IGlobal::ThrowGlobIfException(unsigned textId, const CVRMString& place) {
    // Both overloads only report; the report itself is what ends the caller.
    vrmcore::ReportError(textId, place);
}

void IGlobal::ThrowGlobIfException(unsigned textId, unsigned placeTextId) {
    vrmcore::ReportError(textId, placeTextId);
}

int IGlobal::ConnectToServer(const CVRMString& server, int port, const CVRMString& user) {
    // The connection, suitability and shutdown calls return the boundary's result as it comes,
    // without pruefe.
    return GlobalConnectToServer(server, port, user);
}

int IGlobal::ShutDownConnection() {
    return GlobalShutDownConnection();
}

int IGlobal::GetWPEignung(const CVRMString& wpName, const std::vector<float>& betriebsDaten) {
    return GlobalGetWPEignung(wpName, betriebsDaten);
}

int IGlobal::GetWPEignungen(std::map<CVRMString, std::pair<float, float>>& out) {
    return GlobalGetWPEignungen(out);
}
