/*
 * Boundary functions of the core library: each runs one call on the application object inside
 * `guarded` and turns its outcome into 1 or 0, passing real answers out through reference
 * parameters. `guarded` also records in a file-level flag whether a failing call had already shown
 * its box, and GlobalLetzterFehlerGemeldet hands that flag to the caller so the error is not
 * reported twice. Each guarded call overwrites the flag, so it must be read right after the
 * failing call. The two stand counters, the message boxes, the name test and the server and
 * suitability functions run outside `guarded`. Writes, deletes and write groups go to the active
 * file; the list of values and the library version may come from the library file.
 */
#include "core/db/GlobalExports.h"

#include <string_view>

#include "core/db/Lists.h"
#include "core/db/VRMglobApp.h"
#include "core/text/ErrorReport.h"
#include "core/text/TextIdConstants.h"
#include "platform/errors/UserException.h"

namespace {

CVRMglobApp& app() {
    return CVRMglobApp::Get();
}

// Whether the last failure of a boundary function had been shown to the user already.
bool letzterFehlerGemeldet = false;

// Nothing crosses the library boundary: what escapes becomes 0. An error reported inside
// (its box shown, whether it then threw the user exception or answered 0) keeps that one
// box; anything else is shown here. The box itself must not throw either.
template <class F>
int guarded(std::u16string_view place, F&& f) noexcept {
    // Counting shown boxes before and after the call tells a box shown inside from none: a count
    // of 5 before and 6 after a result of 0 marks that failure as reported.
    const uint64_t vorher = vrmcore::GezeigteFehler();
    // Reset first so the flag speaks only of this call; after a success it reads false.
    letzterFehlerGemeldet = false;
    try {
        const int result = f();
        // A 0 returned without a new box is passed on as it is, with no fallback box here and the
        // flag left false.
        letzterFehlerGemeldet = result == 0 && vrmcore::GezeigteFehler() != vorher;
        return result;
    } catch (const platform::UserException&) {
        // A user exception whose box was shown answers 0 at once; one thrown without a new box
        // falls through to the fallback box like any other exception.
        letzterFehlerGemeldet = vrmcore::GezeigteFehler() != vorher;
        if (letzterFehlerGemeldet) return 0;
    } catch (...) {
    }
    // Wrapped because the function is noexcept: an exception from showing the box would otherwise
    // end the program.
    try {
        vrmcore::ShowErrorBox(textid::kFehlerGlobal, place);
    } catch (...) {
    }
    return 0;
}

}  // namespace

int InitGlobalModul(platform::ModuleHandle resourceModule, platform::Window* mainWnd, int noNet) {
    return guarded(u"InitGlobalModul", [&] { return app().Init(resourceModule, mainWnd, noNet); });
}

int GlobalIstInitialisiert() {
    return guarded(u"IstInitialisiert", [] { return app().IstInitialisiert() ? 1 : 0; });
}

int GlobalSetDatenDir(const CVRMString& dir) {
    return guarded(u"SetDatenDir", [&] { return app().SetDatenDir(dir); });
}

int GlobalGetDatenDir(CVRMString& dir) {
    return guarded(u"GetDatenDir", [&] { return app().GetDatenDir(dir); });
}

int GlobalSetDatenDatei(const CVRMString& path) {
    return guarded(u"SetDatenDatei", [&] { return app().SetDatenDatei(path); });
}

int GlobalSetBiboDatei(const CVRMString& path, int biboOnly) {
    return guarded(u"SetBiboDatei", [&] { return app().SetBiboDatei(path, biboOnly); });
}

int GlobalGetBiboDateiname(CVRMString& path) {
    // The library's name comes back by value with no failure result, so the wrapper assigns it and
    // answers 1; only an exception gives 0.
    return guarded(u"GetBiboDateiname", [&] {
        path = app().GetBiboDateiname();
        return 1;
    });
}

int GlobalDatenGeladen() {
    return guarded(u"DatenGeladen", [] { return app().DatenGeladen() ? 1 : 0; });
}

// Only reads the flag, so it does not reset it the way a guarded call would.
int GlobalLetzterFehlerGemeldet() {
    return letzterFehlerGemeldet ? 1 : 0;
}

// Runs outside `guarded` and leaves letzterFehlerGemeldet as the last guarded call set it.
uint64_t GlobalGetAenderungsStand() {
    return app().AenderungsStand();
}

uint64_t GlobalGetLadeStand() {
    return app().LadeStand();
}

int GlobalGetStringListe(TKelvoListID listId, int withBibo, CVRMStringArray& out) {
    return guarded(u"GetStringListe", [&] { return app().GetStringListe(listId, withBibo, out); });
}

int GlobalGetIniString(const CVRMString& section, const CVRMString& key, CVRMString& out,
                       const CVRMString& def) {
    return guarded(u"GetIniString", [&] { return app().GetIniString(section, key, out, def); });
}

int GlobalValueIsUsed(const CVRMString& useKey, CVRMString& name, CVRMString& where, int& result,
                      int mode) {
    return guarded(u"ValueIsUsed", [&] {
        // The hit flag goes out through `result`; the 1 only says that the call finished without
        // an exception.
        result = app().AktiveDatei().ValueIsUsed(useKey, name, where, mode);
        return 1;
    });
}

int GlobalDeleteSection(const CVRMString& section, int flush) {
    return guarded(u"DeleteSection", [&] {
        // Any nonzero `flush` asks for an immediate write of the file.
        app().AktiveDatei().DeleteSection(section, flush != 0);
        return 1;
    });
}

int GlobalDeleteKeyInSection(const CVRMString& section, const CVRMString& key, int flush) {
    return guarded(u"DeleteKeyInSection", [&] {
        app().AktiveDatei().DeleteKeyInSection(section, key, flush != 0);
        return 1;
    });
}

int GlobalDeleteValueInSection(const CVRMString& section, const CVRMString& value, int flush) {
    return guarded(u"DeleteValueInSection", [&] {
        app().AktiveDatei().DeleteValueInSection(section, value, flush != 0);
        return 1;
    });
}

int GlobalWriteIniString(const CVRMString& section, const CVRMString& key, const CVRMString& value,
                         int flush) {
    return guarded(u"WriteIniString", [&] {
        app().AktiveDatei().WriteIniString(section, key, value, flush != 0);
        return 1;
    });
}

int GlobalWriteIniValues(const CVRMString& target, const CVRMStringArray* first,
                         const CVRMStringArray* second, int) {
    return guarded(u"WriteIniValues", [&] {
        // The int parameter is ignored; the target and both filter lists are passed on to Flush.
        app().AktiveDatei().Flush(target, first, second);
        return 1;
    });
}

int GlobalNimmtSatzAuf(const CVRMString& section, int& result) {
    return guarded(u"NimmtSatzAuf", [&] {
        // Whether the section is kept goes out through `result`, apart from the call's success.
        result = app().AktiveDatei().NimmtAuf(section) ? 1 : 0;
        return 1;
    });
}

int GlobalBeginneVorgang() {
    return guarded(u"BeginneVorgang", [] {
        app().AktiveDatei().BeginneVorgang();
        return 1;
    });
}

int GlobalBeendeVorgang(int abschliessen) {
    return guarded(u"BeendeVorgang", [&] {
        // Any nonzero value ends the group as completed; 0 ends it without completing it.
        app().AktiveDatei().BeendeVorgang(abschliessen != 0);
        return 1;
    });
}

int GlobalSetzeVorgaengeAus(int& ausgesetzt) {
    return guarded(u"SetzeVorgaengeAus", [&] {
        ausgesetzt = app().AktiveDatei().SetzeVorgaengeAus() ? 1 : 0;
        return 1;
    });
}

int GlobalNimmVorgaengeWieder() {
    return guarded(u"NimmVorgaengeWieder", [] {
        app().AktiveDatei().NimmVorgaengeWieder();
        return 1;
    });
}

int GlobalSchreibeVorgaenge() {
    return guarded(u"SchreibeVorgaenge", [] {
        app().AktiveDatei().SchreibeVorgaenge();
        return 1;
    });
}

int GlobalGetValuesFromSection(const CVRMString& section, CVRMStringArray& out, int bibo) {
    return guarded(u"GetValuesFromSection", [&] {
        // A nonzero `bibo` picks the library file, 0 the active one.
        CIniFile& file = bibo ? app().BiboDatei() : app().AktiveDatei();
        file.GetValuesFromSection(section, out);
        return 1;
    });
}

int GlobalAddValueToSection(const CVRMString& section, const CVRMString& keyPrefix,
                            const CVRMString& value, int flush) {
    return guarded(u"AddValueToSection", [&] {
        app().AktiveDatei().AddValueToSection(section, keyPrefix, value, flush != 0);
        return 1;
    });
}

int GlobalGetBiboVersion(CVRMString& version) {
    return guarded(u"GetBiboVersion", [&] {
        app().BiboDatei().GetBiboVersion(version);
        return 1;
    });
}

int GlobalGetVersionsInfo(const CVRMString& file, uint16_t& major, uint16_t& minor, uint16_t& build,
                          uint16_t& revision) {
    return guarded(u"GetVersionsInfo", [&] {
        // Zeroed first, so a file without a version record and every early return leave all four
        // numbers at 0.
        major = minor = build = revision = 0;
        // An empty path is the caller's error: it must not pass as a file without a version.
        if (file.empty()) {
            // An empty path is reported with text id 0 and no place name, then answered with 0
            // rather than passed as a file without a version.
            vrmcore::ShowErrorBox(0, std::u16string_view());
            return 0;
        }
        // When readFileVersion gives nothing, the numbers stay 0 and the call still answers 1.
        if (const auto version = platform::readFileVersion(file.toUtf8())) {
            major = version->major;
            minor = version->minor;
            build = version->build;
            revision = version->revision;
        }
        return 1;
    });
}

int GlobalMessageBox(const CVRMString& text, unsigned captionId, uint32_t style,
                     platform::Window* parent) {
    // Runs outside `guarded`, so an exception from showing the box reaches the caller.
    return vrmcore::MessageBox(text, captionId, style, parent);
}

int GlobalMessageBox(unsigned textId, unsigned captionId, uint32_t style,
                     platform::Window* parent) {
    return vrmcore::MessageBox(textId, captionId, style, parent);
}

int GlobalMessageBox(const CVRMString& text, const CVRMString& caption, uint32_t style,
                     platform::Window* parent) {
    return vrmcore::MessageBox(text, caption, style, parent);
}

int GlobalMessageBox(unsigned textId, const CVRMString& caption, uint32_t style,
                     platform::Window* parent) {
    return vrmcore::MessageBox(textId, caption, style, parent);
}

int GlobalIstBiboName(const CVRMString& name) {
    // Runs outside `guarded` and turns the test's answer into 1 or 0.
    return IstBiboName(name) ? 1 : 0;
}

int GlobalConnectToServer(const CVRMString&, int, const CVRMString&) {
    // Ignores its arguments and answers 1 without connecting anywhere.
    return 1;
}

int GlobalShutDownConnection() {
    return 1;
}

int GlobalGetWPEignung(const CVRMString&, const std::vector<float>&) {
    return 0;
}

// Answers 0 and leaves the map untouched.
int GlobalGetWPEignungen(std::map<CVRMString, std::pair<float, float>>&) {
    return 0;
}
