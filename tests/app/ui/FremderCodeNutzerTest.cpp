// A member of the group shares the program folder's data, never a way to run code as
// another member or to stop her copy. Bert puts his own module where Anna's program loads
// one, or leaves one the group may rewrite; he takes the names where her copy looks for its
// single-instance channel, with a listener that answers "activated". Anna's start shows
// her window all the same: it names his module once, in her language, and goes on without
// it (his module's constructor never runs), and her second start still brings the first
// to the front. What Bert put there keeps its bytes and mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/shell/SprachTabelle.h"
#include "core/text/ResManager.h"
#include "platform/files/BenutzerName.h"
#include "tests/app/ui/AlsBenutzer.h"
#include "tests/app/ui/GeteilterOrdnerFixture.h"
#include "tests/support/FremderProzess.h"

namespace {

namespace fs = std::filesystem;
using programmtest::kAnna;
using programmtest::kBert;
using programmtest::kGruppe;
using programmtest::Stand;

const fs::path kKonstruktorModul = fs::path(VARM_TEST_MODULE_DIR) / "varm_test_konstruktor.so";
constexpr unsigned kFremdesModul = 8680;      // "The module\n%s\nwas put there by user %s ..."
constexpr unsigned kAenderbaresModul = 8681;  // "The module\n%s\nof user %s may be changed ..."
constexpr char16_t kSchluessel[] = u"NORVANEWARE-Hauptfenster-Neu";

std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}
// The box naming `datei` and its owner, by the language table's text or the start's own.
template <class Vorlage>
CVRMString Text(Vorlage vorlage, const fs::path& datei, unsigned besitzer) {
    CVRMString text;
    text.Format(vorlage, CVRMString::fromUtf8(datei.string()), CVRMString(platform::BenutzerName(besitzer)));
    return text;
}

class FremderCodeNutzerTest : public programmtest::GeteilterOrdnerFixture {
  protected:
    // Bert's module (whose constructor leaves a trace) in place of `name`.
    static void LegeFremdesModul(const fs::path& programmOrdner, const char* name) {
        const fs::path ziel = programmOrdner / name;
        const fs::path neu = programmOrdner / (std::string(name) + ".bert");
        fs::copy_file(kKonstruktorModul, neu);
        ASSERT_EQ(::chown(neu.c_str(), kBert, kGruppe), 0);
        ASSERT_EQ(::chmod(neu.c_str(), 0755), 0);
        fs::rename(neu, ziel);  // as he renames the module aside and puts his own
    }
    static fs::path Spur(const fs::path& programmOrdner) { return Bescheid(programmOrdner) / "spur"; }
};

// Each case a start of Anna's with English asked for in the configuration.
TEST_F(FremderCodeNutzerTest, FremderCodeWirdNichtGeladen) {
    enum class Art { FremdesSolarModul, AenderbaresSolarModul, FremdesSprachmodul, BeideSprachmodule };
    struct Fall {
        const char* name;
        Art art;
    };
    const Fall faelle[] = {
        {"bert-solar", Art::FremdesSolarModul},
        {"group-writable-solar", Art::AenderbaresSolarModul},
        {"bert-language", Art::FremdesSprachmodul},
        {"bert-both-languages", Art::BeideSprachmodule},
    };
    alsbenutzer::Teile teile;
    for (const Fall& fall : faelle)
        teile[fall.name] = [&, art = fall.art](const fs::path& programmOrdner) {
            const fs::path solar = programmOrdner / "Varmsun.so";
            const fs::path englisch = programmOrdner / "Varmtexteng.so";
            uitest::dialogs().expectMessageBox(platform::id::OK);
            if (art == Art::BeideSprachmodule) {
                uitest::dialogs().expectMessageBox(platform::id::OK);
                EXPECT_FALSE(StarteIn(programmOrdner));
                // A clear end, in the language asked for, naming the module refused first.
                ASSERT_EQ(BoxTexte().size(), 2u);
                EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(Text(SucheSprachZeile(9).verweigert, englisch, kBert)));
                EXPECT_EQ(Utf8(BoxTexte()[1]), Utf8(std::u16string(SucheSprachZeile(9).fehler)));
                return;
            }
            ASSERT_TRUE(StarteIn(programmOrdner));
            EXPECT_TRUE(Frame().isVisible());
            ASSERT_EQ(BoxTexte().size(), 1u);
            switch (art) {
                case Art::FremdesSolarModul:
                    EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(Text(kFremdesModul, solar, kBert)));
                    break;
                case Art::AenderbaresSolarModul:
                    EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(Text(kAenderbaresModul, solar, 0)));
                    break;
                default:
                    // Said in English, asked for; the program then speaks German.
                    EXPECT_EQ(Utf8(BoxTexte()[0]), Utf8(Text(SucheSprachZeile(9).verweigert, englisch, kBert)));
                    EXPECT_EQ(app->GetPrimaerSprache(), 7);
                    EXPECT_EQ(CResManager::getLangText(3140), u"Wärmepumpe");
                    break;
            }
            BeendeUeberMenu();
        };
    alsbenutzer::FuehreAusWennKind(teile);
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TempFolder basis;
        const fs::path programmOrdner = LegeAn(basis);
        if (HasFatalFailure()) return;
        std::vector<fs::path> fremde;
        switch (fall.art) {
            case Art::FremdesSolarModul:
                LegeFremdesModul(programmOrdner, "Varmsun.so");
                fremde = {programmOrdner / "Varmsun.so"};
                break;
            case Art::AenderbaresSolarModul:
                // Laid out by root into the shared folder: its group is the folder's.
                ASSERT_EQ(::chown((programmOrdner / "Varmsun.so").c_str(), 0, kGruppe), 0);
                ASSERT_EQ(::chmod((programmOrdner / "Varmsun.so").c_str(), 0775), 0);
                fremde = {programmOrdner / "Varmsun.so"};
                break;
            case Art::FremdesSprachmodul:
                LegeFremdesModul(programmOrdner, "Varmtexteng.so");
                fremde = {programmOrdner / "Varmtexteng.so"};
                break;
            case Art::BeideSprachmodule:
                LegeFremdesModul(programmOrdner, "Varmtexteng.so");
                LegeFremdesModul(programmOrdner, "Varmtext.so");
                fremde = {programmOrdner / "Varmtexteng.so", programmOrdner / "Varmtext.so"};
                break;
        }
        if (HasFatalFailure()) return;
        std::vector<Stand> vorher;
        for (const fs::path& datei : fremde) vorher.push_back(Stand::Von(datei));
        ::setenv("VARM_TEST_KONSTRUKTOR", Spur(programmOrdner).c_str(), 1);
        alsbenutzer::Kind anna = alsbenutzer::Starte(fall.name, kAnna, programmOrdner);
        ::unsetenv("VARM_TEST_KONSTRUKTOR");
        EXPECT_EQ(alsbenutzer::Warte(anna), "");
        EXPECT_FALSE(fs::exists(Spur(programmOrdner))) << "Bert's module ran as Anna";
        for (std::size_t i = 0; i < fremde.size(); ++i) EXPECT_TRUE(Stand::Von(fremde[i]) == vorher[i]) << fremde[i];
    }
}

// Bert takes the names where Anna's copy looks for its channel, in the temporary folder
// everyone shares, and answers "activated" there; or he takes every name her copy tried
// before it made names nobody can take beforehand ("<key>-<uid>", ".2" to ".9").
TEST_F(FremderCodeNutzerTest, FremdeKanalNamenHaltenDenStartNichtAuf) {
    enum class Art { LauscherAmAltenOrt, OrdnerMitLauscher, Datei, LaufzeitOrdnerMitLauscher, AlleNamen };
    struct Fall {
        const char* name;
        Art art;
    };
    const Fall faelle[] = {
        {"listener-at-the-name", Art::LauscherAmAltenOrt},
        {"folder-with-listener", Art::OrdnerMitLauscher},
        {"file-at-the-name", Art::Datei},
        {"runtime-folder-with-listener", Art::LaufzeitOrdnerMitLauscher},
        {"all-nine-names", Art::AlleNamen},
    };
    const auto temp = [](const fs::path& programmOrdner) { return programmOrdner.parent_path() / "tmp"; };
    const auto laufzeit = [](const fs::path& programmOrdner) { return programmOrdner.parent_path() / "bert-run"; };
    const auto name = [&](const fs::path& programmOrdner) {
        return temp(programmOrdner) / (QString::fromStdU16String(kSchluessel).toStdString() + "-" + std::to_string(kAnna.uid));
    };
    alsbenutzer::Teile teile;
    for (const Fall& fall : faelle)
        teile[fall.name] = [&, art = fall.art](const fs::path& programmOrdner) {
            qputenv("TMPDIR", QByteArray::fromStdString(temp(programmOrdner).string()));
            if (art == Art::LaufzeitOrdnerMitLauscher)
                qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit(programmOrdner).string()));
            else
                qunsetenv("XDG_RUNTIME_DIR");
            umgebung.instanzSchluessel = kSchluessel;
            ASSERT_TRUE(StarteIn(programmOrdner));
            EXPECT_TRUE(Frame().isVisible());
            EXPECT_TRUE(BoxTexte().empty());
            // Her own second start brings the first to the front and ends without a word.
            Frame().showMinimized();
            uitest::processEvents();
            {
                CKelvoApp zweite;
                EXPECT_FALSE(zweite.InitInstance(umgebung));
            }
            for (int i = 0; i < 20 && Frame().isMinimized(); ++i) uitest::processEvents();
            EXPECT_FALSE(Frame().isMinimized());
            EXPECT_TRUE(BoxTexte().empty());
            BeendeUeberMenu();
        };
    alsbenutzer::FuehreAusWennKind(teile);
    if (!alsbenutzer::KannWechseln()) GTEST_SKIP() << alsbenutzer::WarumNicht();

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TempFolder basis;
        const fs::path programmOrdner = LegeAn(basis);
        if (HasFatalFailure()) return;
        fs::create_directory(temp(programmOrdner));
        fs::permissions(temp(programmOrdner), fs::perms::all | fs::perms::sticky_bit);
        const auto bertsOrdner = [](const fs::path& ordner) {
            ASSERT_EQ(::mkdir(ordner.c_str(), 0777), 0);
            ASSERT_EQ(::chown(ordner.c_str(), kBert, kGruppe), 0);
            ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
        };
        const std::string schluessel = QString::fromStdU16String(kSchluessel).toStdString();
        fs::path fremd = name(programmOrdner);
        std::vector<fs::path> weitere;  // more of Bert's names
        std::unique_ptr<fremderprozess::Lauscher> lauscher;
        switch (fall.art) {
            case Art::LauscherAmAltenOrt:
                lauscher = std::make_unique<fremderprozess::Lauscher>(fremd.string(), kBert);
                break;
            case Art::OrdnerMitLauscher:
                bertsOrdner(fremd);
                lauscher = std::make_unique<fremderprozess::Lauscher>((fremd / schluessel).string(), kBert);
                break;
            case Art::Datei:
                Melde(fremd, "Bert\n");
                ASSERT_EQ(::chown(fremd.c_str(), kBert, kGruppe), 0);
                break;
            case Art::AlleNamen:
                lauscher = std::make_unique<fremderprozess::Lauscher>(fremd.string(), kBert);
                for (int n = 2; n <= 9; ++n) {
                    weitere.push_back(fremd.string() + "." + std::to_string(n));
                    Melde(weitere.back(), "Bert\n");
                    ASSERT_EQ(::chown(weitere.back().c_str(), kBert, kGruppe), 0);
                }
                break;
            case Art::LaufzeitOrdnerMitLauscher:
                fremd = laufzeit(programmOrdner);
                bertsOrdner(fremd);
                lauscher = std::make_unique<fremderprozess::Lauscher>((fremd / schluessel).string(), kBert);
                break;
        }
        if (HasFatalFailure()) return;
        if (lauscher) ASSERT_TRUE(lauscher->bereit());
        const Stand vorher = Stand::Von(fremd);
        const fs::perms modusVorher = fs::symlink_status(fremd).permissions();
        std::vector<Stand> weitereVorher;
        for (const fs::path& datei : weitere) weitereVorher.push_back(Stand::Von(datei));
        alsbenutzer::Kind anna = alsbenutzer::Starte(fall.name, kAnna, programmOrdner);
        EXPECT_EQ(alsbenutzer::Warte(anna), "");
        EXPECT_TRUE(Stand::Von(fremd) == vorher);
        EXPECT_EQ(fs::symlink_status(fremd).permissions(), modusVorher);
        for (std::size_t i = 0; i < weitere.size(); ++i) EXPECT_TRUE(Stand::Von(weitere[i]) == weitereVorher[i]);
    }
}

}  // namespace
