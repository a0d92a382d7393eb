/*
 * Serves the solar module's function calls. DoSolarFunktion takes a function code and a parameter
 * text, refuses every code but kInit until Init has run, and dispatches each code to a handler
 * that writes its answer into result as tokens. Plants live in m_anlagen by name: InitSolarAnlage
 * creates them, and the other handlers look them up by the first parameter. Collectors are filled
 * fresh for each request through TempKollektor. GetSolarenWert and SetSolarenWert route the three
 * collector values to such a temporary collector and every other id to a loaded plant.
 */
#include "solar/SolarApp.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <vector>

#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "core/text/TokenListe.h"
#include "core/value/VRMdatenProvider.h"
#include "platform/errors/UserException.h"
#include "platform/messagebox/MessageBox.h"
#include "solar/ErtragsSatzSkala.h"
#include "solar/Kollektor2.h"
#include "solar/SolarParameter.h"
#include "solar/VRMdatenProvider3.h"

namespace {

constexpr unsigned kUnbekannteAnlage = 3477;    // "Unknown solar system"
constexpr unsigned kNichtInitialisiert = 3497;  // "Solar module not initialized !"
constexpr unsigned kGlobaleNichtInit = 3303;    // "Global variables not initialized!"
constexpr unsigned kUnbekannteFunktion = 4318;  // "Function no. %li unknown in solar module!"

// These twelve monthly values, January to December, are the answer to kStdMonatswerte.
constexpr std::array<uint32_t, 12> kMonatsStandard = {50,  65,  110, 160, 200, 225,
                                                      200, 185, 170, 110, 40,  45};

// These three ids belong to the collector, not to a plant, so they are read and written on a
// collector filled by name.
bool IstKollektorWert(TKelvoDatenID id) {
    return id == ID_KollektorTyp || id == ID_DatenKNeigung || id == ID_DatenKAusrichtung;
}

// The kind is the second parameter. For example, 70000 is clamped to 65535, which Tabelle then
// reports.
unsigned short Art(const CVRMString& param) {
    uint32_t art = 0;
    solar::GetParamZahl(param, 2, art);
    // Kinds beyond 16 bits are no kind either; the plant reports them as it does 4.
    return static_cast<unsigned short>(std::min<uint32_t>(art, 0xFFFF));
}

// A collector filled for one request and dropped.
class TempKollektor {
  public:
    // Filling runs the collector's init, which loads and checks its yields, so a collector with
    // unusable data reports from this constructor.
    explicit TempKollektor(const CVRMString& name) { CVRMdatenProvider::get().fill(k, name); }
    CKollektor2 k;
};

}  // namespace

namespace solar {

void ZeigeBox(const CVRMString& text) {
    vrmcore::MessageBox(text, CVRMString(u"Varmsun"), platform::mb::OK | platform::mb::ICONEXCLAMATION);
}

}  // namespace solar

CVRMsolarApp::~CVRMsolarApp() = default;

// Releasing deletes the provider singleton; a failure is shown in a box and not passed on.
void CVRMsolarApp::ExitInstance() {
    try {
        CVRMdatenProvider3::release();
    } catch (const std::exception&) {
        vrmcore::ShowErrorBox(0, u"CVRMsolarApp::ExitInstance() failed!");
    }
}

// An empty name is reported. An unknown name gives null, which each caller handles itself.
CSolarAnlage2* CVRMsolarApp::GetSolarAnlage(const CVRMString& name) {
    if (name.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CVRMsolarApp::GetSolarAnlage");
    const auto it = m_anlagen.find(name);
    return it == m_anlagen.end() ? nullptr : it->second.get();
}

// The plant is named by the first parameter, and an unknown plant is reported with that name.
CSolarAnlage2& CVRMsolarApp::Anlage(const CVRMString& param) {
    CVRMString name;
    solar::GetParamString(param, 1, name);
    CSolarAnlage2* anlage = GetSolarAnlage(name);
    if (!anlage) vrmcore::ReportError(kUnbekannteAnlage, name);
    return *anlage;
}

int CVRMsolarApp::DoSolarFunktion(int32_t code, const CVRMString& param, CVRMString& result) {
    // Before Init, every other code returns 0 with the not-initialized text as its result.
    if (code != kInit && !m_initialisiert) {
        result = CVRMString(kNichtInitialisiert, nullptr);
        return 0;
    }
    try {
        Dispatch(code, param, result);
        return 1;
    } catch (const CVRMString& text) {
        result = text;
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        // Any other exception is shown in a box with its what() text, converted from UTF-8.
        solar::ZeigeBox(CVRMString::fromUtf8(e.what()));
    }
    return 0;
}

void CVRMsolarApp::Dispatch(int32_t code, const CVRMString& param, CVRMString& result) {
    switch (code) {
        case kInit:
            Init(param);
            return;
        case kAnlagenListe:
        case kKollektorListe: {
            uint32_t flag = 0;
            solar::GetParamZahl(param, 1, flag);
            auto& provider = CVRMdatenProvider3::get();
            // The flag is the first parameter, clamped to fit an int: 4294967295 becomes
            // 2147483647.
            const int mitBibo =
                static_cast<int>(std::min<uint32_t>(flag, std::numeric_limits<int>::max()));
            result = code == kAnlagenListe ? provider.GetSolarAnlagen(mitBibo)
                                           : provider.GetKollektoren(mitBibo);
            return;
        }
        case kInitAnlage:
            InitSolarAnlage(param);
            return;
        case kGetGewinne:
            GetSolareGewinne(param, result);
            return;
        case kSetGewinne:
            SetSolareGewinne(param);
            return;
        case kReloadErtraege:
            Anlage(param).ReloadKollektorErtraege();
            return;
        case kGetKollektorErtraege:
            GetKollektorErtraege(param, result);
            return;
        case kStdMonatswerte:
            // Each of the twelve standard values is appended to the result as a number token.
            for (uint32_t wert : kMonatsStandard) solar::AddZahlToken(wert, result);
            return;
        case kGetErtragsDaten:
            GetKollektorErtragsDaten(param, result);
            return;
        case kWriteErtraege:
            WriteKollektorErtraege(param);
            return;
        case kSaveAnlageAs:
            // A copy that was not written is a failure; the box has said why.
            if (!SaveSolarAnlageAs(param)) throw platform::UserException();
            return;
        case kInitKollektor:
            InitKollektor(param);
            return;
        default: {
            CVRMString meldung;
            meldung.Format(kUnbekannteFunktion, code);
            throw meldung;
        }
    }
}

void CVRMsolarApp::Init(const CVRMString& param) {
    CVRMString token;
    solar::GetParamString(param, 1, token);
    const uint64_t handle = vrmtoken::LeseHandle(token);
    // A zero handle throws a text that DoSolarFunktion returns, and m_initialisiert stays unset.
    if (handle == 0) throw CVRMString(u"NULL - Parameter");
    m_resourceHandle = handle;
    CVRMString name;
    // Loading this text only proves that the resources can be read; if it fails, global values are
    // reported as not initialized and the module stays uninitialized.
    if (!name.LoadStringW(CKollektor2::kStdKollektorText))
        vrmcore::ReportError(kGlobaleNichtInit, std::u16string_view());
    m_stdKollektor = CKollektor2::StdKollektorName();
    m_initialisiert = 1;
}

void CVRMsolarApp::InitSolarAnlage(const CVRMString& param) {
    CVRMString name;
    solar::GetParamString(param, 1, name);
    if (name.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CVRMsolarApp::InitSolarAnlage");
    // operator[] adds an empty slot for a new name; an existing plant is reused and filled again
    // in place.
    auto& anlage = m_anlagen[name];
    if (!anlage) anlage = std::make_unique<CSolarAnlage2>(m_stdKollektor);
    CVRMdatenProvider::get().fill(*anlage, name);
}

void CVRMsolarApp::GetSolareGewinne(const CVRMString& param, CVRMString& result) {
    const CSolarAnlage2& anlage = Anlage(param);
    const unsigned short art = Art(param);
    // The result holds one string token per month, twelve in all, from the table of the requested
    // kind.
    for (unsigned short monat = 0; monat < CSolareGewinne::kMonate; ++monat) {
        CVRMString text;
        anlage.GetSolarenGewinn(art, monat, text);
        solar::AddStringToken(text, result);
    }
}

// A month whose token is missing gets an empty text, which removes its gain: the table
// then holds what the program sent and nothing from before.
void CVRMsolarApp::SetSolareGewinne(const CVRMString& param) {
    CSolarAnlage2& anlage = Anlage(param);
    const unsigned short art = Art(param);
    // The name and kind tokens are skipped, so the next token is January's.
    CVRMString rest = param, token;
    solar::SplitErstesToken(rest, token);  // name
    solar::SplitErstesToken(rest, token);  // kind
    for (unsigned short monat = 0; monat < CSolareGewinne::kMonate; ++monat) {
        if (!solar::SplitErstesToken(rest, token)) token.clear();
        anlage.SetSolarenGewinn(art, monat, token);
    }
    // The table is saved once, after all twelve months are set.
    anlage.SaveSolareGewinne(art);
}

void CVRMsolarApp::GetKollektorErtraege(const CVRMString& param, CVRMString& result) {
    const CSolarAnlage2& anlage = Anlage(param);
    uint32_t key = 0;
    solar::GetParamZahl(param, 2, key);
    // The temperature key is the second parameter, clamped to 16 bits, so 70000 becomes 65535.
    const auto k = static_cast<unsigned short>(std::min<uint32_t>(key, 0xFFFF));
    for (unsigned short monat = 0; monat < CKollektorErtrag::kMonate; ++monat)
        solar::AddFloatToken(anlage.GetKollektorErtrag(k, monat), result, u"%.1f");
}

void CVRMsolarApp::GetKollektorErtragsDaten(const CVRMString& param, CVRMString& result) {
    CVRMString name;
    solar::GetParamString(param, 1, name);
    TempKollektor kollektor(name);
    unsigned short key = 0;
    CKollektorErtrag::Ertraege werte{};
    // Each record adds its key followed by its twelve yields, until GetErtragsDaten runs past the
    // last record.
    for (unsigned short i = 0; kollektor.k.GetErtragsDaten(i, key, werte); ++i) {
        solar::AddZahlToken(key, result);
        // Unrounded: the collector dialog saves a yield nobody typed as it was stored.
        for (float y : werte) solar::AddFloatToken(y, result, u"%.9g");
    }
}

void CVRMsolarApp::WriteKollektorErtraege(const CVRMString& param) {
    CVRMString name;
    solar::GetParamString(param, 1, name);
    auto& provider = CVRMdatenProvider3::get();
    CVRMString rest = param, token;
    solar::SplitErstesToken(rest, token);  // name
    // After the name, each remaining token is one whole yield record.
    std::vector<CVRMString> saetze;
    while (solar::SplitErstesToken(rest, token)) saetze.push_back(token);
    // Too many records are refused before one is written: the collector keeps all of its
    // old ones, also in the database image that the next save writes.
    if (!saetze.empty())
        CVRMdatenProvider3::PruefeErtragsNummer(static_cast<unsigned>(saetze.size() - 1));
    // Read before the first write: each record is compared with the one it replaces.
    const float faktor = CKollektor2::Stadtfaktor(name);
    for (unsigned short n = 0; n < saetze.size(); ++n)
        saetze[n] = ertragssatz::AlsGespeichert(name, n, saetze[n], faktor);
    // Every slot up to kMaxErtraege is written. Slots beyond the records sent get an empty text,
    // which deletes their key, so older surplus records disappear. Writes use flush 0, and the
    // database is persisted once after the loop.
    for (unsigned short n = 0; n < CVRMdatenProvider3::kMaxErtraege; ++n)
        provider.WriteKollektorErtrag(name, n, n < saetze.size() ? saetze[n] : CVRMString(), 0);
    CVRMdatenProvider::get().persist();
    // Each loaded plant whose collector has this name reloads its yields and calculates with the
    // new records.
    for (auto& [anlageName, anlage] : m_anlagen)
        if (anlage->GetKollektor().getConsumerName() == name) anlage->ReloadKollektorErtraege();
}

bool CVRMsolarApp::SaveSolarAnlageAs(const CVRMString& param) {
    CSolarAnlage2& anlage = Anlage(param);
    CVRMString neuerName;
    solar::GetParamString(param, 2, neuerName);
    return anlage.SaveAs(neuerName);
}

void CVRMsolarApp::InitKollektor(const CVRMString& param) {
    CVRMString name;
    solar::GetParamString(param, 1, name);
    if (name.empty()) vrmcore::ReportError(textid::kDatenFehlen, u"CVRMsolarApp::InitKollektor");
    // The collector is filled and dropped at once, so this call only runs the collector's checks
    // and their reports.
    TempKollektor kollektor(name);
}

int CVRMsolarApp::GetSolarenWert(const CVRMString& text, TKelvoDatenID id, CVRMVariant& wert) {
    try {
        CVRMString name;
        solar::GetParamString(text, 1, name);
        if (IstKollektorWert(id)) {
            // A collector value is taken from a collector filled for this call, not from a plant.
            TempKollektor kollektor(name);
            wert.set(kollektor.k.GetWert(id));
        } else {
            CSolarAnlage2* anlage = GetSolarAnlage(name);
            // A value of an unknown plant is reported with the plant's name.
            if (!anlage) vrmcore::ReportError(kUnbekannteAnlage, name);
            wert.set(anlage->GetWert(id));
        }
        return 1;
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        solar::ZeigeBox(CVRMString::fromUtf8(e.what()));
    }
    // On failure the value is cleared, so the caller never sees a stale value with a return of 0.
    wert.Clear();
    return 0;
}

int CVRMsolarApp::SetSolarenWert(const CVRMString& text, TKelvoDatenID id, const CVRMVariant& wert,
                                 int flush) {
    try {
        CVRMString name;
        solar::GetParamString(text, 1, name);
        if (IstKollektorWert(id)) {
            TempKollektor kollektor(name);
            // The value is set on the temporary collector, which is dropped when this block ends.
            kollektor.k.SetWert(id, wert, flush);
        } else {
            CSolarAnlage2* anlage = GetSolarAnlage(name);
            if (!anlage) vrmcore::ReportError(kUnbekannteAnlage, name);
            anlage->SetWert(id, wert, flush);
        }
        return 1;
    } catch (const platform::UserException&) {
    } catch (const std::exception& e) {
        solar::ZeigeBox(CVRMString::fromUtf8(e.what()));
    }
    return 0;
}
