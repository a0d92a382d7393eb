#pragma once
// A result command that opens its window or says in one box why it cannot, as the planner
// meets it: every window the command opens is noted with its caption, read by a script and
// closed; every box is noted and answered with its default button. What the program shows
// in the planner's words names no place of the program and no bare word of the error layer.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "core/text/ResManager.h"
#include "core/text/TextIdConstants.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "tests/app/ui/doc/AuslegungNutzerFixture.h"

namespace auslegungtest {

class JedesFenster {
  public:
    using Lies = std::function<void(QDialog&)>;
    explicit JedesFenster(Lies lies = {})
        : m_lies(std::move(lies)), m_vorher(ui::ModalDriver::install([this](QDialog& d) { return Zeige(d); })) {}
    ~JedesFenster() { ui::ModalDriver::install(m_vorher); }
    JedesFenster(const JedesFenster&) = delete;
    JedesFenster& operator=(const JedesFenster&) = delete;

    std::vector<std::u16string> titel;

  private:
    int Zeige(QDialog& d) {
        titel.push_back(d.windowTitle().toStdU16String());
        d.setResult(0);
        d.show();
        uitest::processEvents();
        if (m_lies) m_lies(d);
        if (d.isVisible()) d.reject();
        uitest::processEvents();
        return d.result();
    }

    Lies m_lies;
    ui::ModalDriver::Runner m_vorher;
};

// What one command showed: its windows and its boxes.
struct SGezeigt {
    std::vector<std::u16string> fenster;
    std::vector<std::u16string> boxen;
};

inline SGezeigt FuehreAus(const std::function<void()>& befehl, JedesFenster::Lies lies = {}) {
    SGezeigt g;
    AlleBoxen boxen;
    JedesFenster fenster(std::move(lies));
    befehl();
    uitest::processEvents();
    g.fenster = fenster.titel;
    g.boxen = boxen.texte;
    return g;
}

// The one box `befehl` shows, as the planner sees it: the program's own box, left as
// build/artifacts/<bild>.png and closed with OK; its text.
inline std::u16string EchteBox(const std::function<void()>& befehl, const char* bild) {
    ui::QtMessageBoxPresenter qt;
    const platform::ScopedMessageBoxPresenter presenter(qt);
    std::u16string text;
    uitest::dialogs().expectDialog({}, [&](QDialog& dlg) {
        auto& box = static_cast<QMessageBox&>(dlg);
        text = box.text().toStdU16String();
        uitest::saveArtifact(box, bild);
        box.button(QMessageBox::Ok)->click();
    });
    befehl();
    uitest::processEvents();
    return text;
}

// The notes the boxes said, in order: a result says what it has to say in one box, its
// notes parted by a blank line.
inline std::vector<std::u16string> Absaetze(const std::vector<std::u16string>& boxen) {
    std::vector<std::u16string> absaetze;
    for (const std::u16string& box : boxen) {
        for (size_t anfang = 0;;) {
            const size_t ende = box.find(u"\n\n", anfang);
            absaetze.push_back(box.substr(anfang, ende - anfang));
            if (ende == std::u16string::npos) break;
            anfang = ende + 2;
        }
    }
    return absaetze;
}

// The error layer's own words: a place of the program in brackets, a missing text's
// number, an object not made; "Evaluation aborted" only beside the limit the year stopped at.
inline void PruefeWorte(const std::vector<std::u16string>& boxen, const std::vector<std::u16string>& grenzen) {
    const std::u16string abgebrochen = CResManager::getLangText(3397);
    bool grenzeGenannt = false;
    for (const std::u16string& box : boxen) {
        const std::string text = QString::fromStdU16String(box).toStdString();
        for (std::u16string_view intern : {std::u16string_view(u"::"), std::u16string_view(u"Kelvo"),
                                           std::u16string_view(u"Msg"), std::u16string_view(u"Message:")})
            EXPECT_EQ(box.find(intern), std::u16string::npos) << text;
        EXPECT_EQ(box.find(CResManager::getLangText(textid::kNichtInitialisiert)), std::u16string::npos) << text;
        for (const std::u16string& grenze : grenzen) grenzeGenannt = grenzeGenannt || box.find(grenze) != std::u16string::npos;
    }
    for (const std::u16string& absatz : Absaetze(boxen))
        if (absatz == abgebrochen) {
            EXPECT_TRUE(grenzeGenannt) << "\"Evaluation aborted\" without its limit: " << testing::PrintToString(boxen);
        }
}

// A command: its window, or its words.
inline void PruefePlanerWorte(const SGezeigt& g, const std::vector<std::u16string>& grenzen) {
    PruefeWorte(g.boxen, grenzen);
    EXPECT_FALSE(g.fenster.empty() && g.boxen.empty()) << "neither a window nor a word";
}

}  // namespace auslegungtest
