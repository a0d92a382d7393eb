#pragma once
// The options manager over real database files, for the manager's own tests and for the
// option pages' logic: both databases written with given "Optionen" lines, the next start
// read from the files, and the user database file's lines as written.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/VRMglobApp.h"
#include "model/options/OptionsManager.h"
#include "tests/core/db/GlobalFixture.h"
#include "tests/support/Sprachmodul.h"

class OptionenFixture : public GlobalFixture {
  protected:
    using Zeilen = std::vector<std::u16string>;
    static inline const std::u16string kProgramm = u"/opt/varmion/";
    static inline const std::u16string kDoc = u"office --open";

    // `bibListen`: the library's lists behind its options, those the tests choose from.
    explicit OptionenFixture(Zeilen bibListen) : m_bibListen(std::move(bibListen)) {
        // The texts the options show and report are those of the shipped English table.
        testsupport::LadeSprache();
        manager.SetUmgebung(kProgramm, [] { return CVRMString(kDoc); });
    }

    void Lade(Zeilen userOptionen, Zeilen biboOptionen = {}) {
        CVRMglobApp::ResetForTests();
        userOptionen.insert(userOptionen.begin(), u"[Optionen]");
        biboOptionen.insert(biboOptionen.begin(), u"[Optionen]");
        biboOptionen.insert(biboOptionen.end(), m_bibListen.begin(), m_bibListen.end());
        loadDatabases(userOptionen, biboOptionen);
        ASSERT_EQ(CVRMglobApp::Get().SetDatenDir(u"/daten"), 1);
        manager.LoadOptions();
    }

    // Loads the databases again from their files, as the next start does.
    void NeuStart() {
        CVRMglobApp::ResetForTests();
        initialise();
        ASSERT_EQ(CVRMglobApp::Get().SetDatenDatei(path("user.dat")), 1);
        ASSERT_EQ(CVRMglobApp::Get().SetBiboDatei(path("bibo.ini"), 0), 1);
        manager.LoadOptions();
    }

    // The user database file's lines, lower-cased (the database writes its keys so).
    Zeilen UserZeilen() const {
        auto zeilen = testsupport::ReadDatabaseLines(folder.file("user.dat"));
        for (auto& z : zeilen)
            std::transform(z.begin(), z.end(), z.begin(),
                           [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; });
        return zeilen;
    }

    CVRMString Text(uint32_t id) {
        CVRMString wert;
        manager.GetStringWert(id, wert);
        return wert;
    }
    int32_t Zahl(uint32_t id) {
        int32_t wert = 0;
        return manager.GetLongWert(id, wert);
    }
    CVRMString Roh(uint32_t id) { return manager.FindeOption(id)->GetStringWert(); }

    COptionsManager manager;

  private:
    Zeilen m_bibListen;
};
