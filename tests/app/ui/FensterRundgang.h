#pragma once
// A walk through the program's windows, for the window tests that look at every window:
// while it runs, every modal dialog a command or button opens is shown and handed to the
// test, the dialogs behind its buttons are walked too (three deep), and it is closed as
// Cancel closes it; a sheet's pages are handed over one by one. Every box is answered with
// its safest button and the desktop's choosers are cancelled, so that the walk deletes and
// overwrites nothing.
//
//   rundgang::Rundgang gang([&](QWidget& fenster, const std::string& name) { Pruefe(fenster, name); });
//   gang.Beginne();
//   Befehl(32830)->trigger();                       // the options sheet and its dialogs
//   gang.Seiten(app->GetStammdatenSheet(), "master");  // a modeless sheet
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/messagebox/MessageBox.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Window.h"
#include "tests/support/ui/UiTest.h"

namespace rundgang {

// Answers each box with its safest button; keeps the texts.
class SichereAntwort : public platform::MessageBoxPresenter {
  public:
    int present(const platform::MessageBoxRequest& request) override {
        texte.push_back(request.text);
        const std::vector<int> knoepfe = platform::buttonsOf(request.style);
        for (int sicher : {platform::id::CANCEL, platform::id::NO})
            if (std::find(knoepfe.begin(), knoepfe.end(), sicher) != knoepfe.end()) return sicher;
        return knoepfe.empty() ? platform::id::OK : knoepfe.front();
    }
    std::vector<std::u16string> texte;
};

// The desktop's choosers cancelled: they are the toolkit's, not the program's.
class KeineWahl : public ui::CommonDialogPresenter {
  public:
    std::optional<std::u16string> file(const ui::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::u16string> folder(std::u16string_view, std::u16string_view) override {
        return std::nullopt;
    }
    std::optional<ui::ColourRef> colour(ui::ColourRef) override { return std::nullopt; }
};

class Rundgang {
  public:
    // A window met on the walk, shown as the user sees it; `name` tells where.
    using Blick = std::function<void(QWidget& fenster, const std::string& name)>;
    // A dialog the test answers itself instead of walking it: its result, or none.
    using Uebernahme = std::function<std::optional<int>(QDialog& dialog)>;

    explicit Rundgang(Blick blick, Blick nachKnoepfen = {}, Uebernahme uebernahme = {})
        : m_blick(std::move(blick)), m_nachKnoepfen(std::move(nachKnoepfen)), m_uebernahme(std::move(uebernahme)) {}
    ~Rundgang() { Beende(); }
    Rundgang(const Rundgang&) = delete;
    Rundgang& operator=(const Rundgang&) = delete;

    // From here on the modal dialogs are walked and the boxes answered.
    void Beginne() {
        if (m_laeuft) return;
        m_vorherBoxen = platform::setMessageBoxPresenter(&m_antwort);
        m_vorherModal = ui::ModalDriver::install([this](QDialog& d) { return Schau(d); });
        m_vorherWahl = ui::CommonDialogs::install(&m_keineWahl);
        m_laeuft = true;
    }
    void Beende() {
        if (!m_laeuft) return;
        ui::CommonDialogs::install(m_vorherWahl);
        ui::ModalDriver::install(m_vorherModal);
        platform::setMessageBoxPresenter(m_vorherBoxen);
        m_laeuft = false;
    }
    // The modal dialogs go to the test's scripts meanwhile (the boxes stay answered).
    template <class F>
    void Ohne(F&& schritt) {
        ui::ModalDriver::Runner walk = ui::ModalDriver::install(m_vorherModal);
        schritt();
        ui::ModalDriver::install(walk);
    }

    // A modal dialog: looked at, the dialogs behind its buttons too, then closed.
    int Schau(QDialog& dialog) {
        if (m_uebernahme)
            if (const std::optional<int> ergebnis = m_uebernahme(dialog)) return *ergebnis;
        dialog.setResult(0);
        dialog.show();
        QCoreApplication::processEvents();
        const std::string name = reihe + "-dialog-" + std::to_string(++dialoge);
        m_blick(dialog, name);
        if (auto* sheet = dynamic_cast<ui::PropertySheet*>(&dialog)) Seiten(*sheet, name);
        ++m_tiefe;
        if (m_tiefe < 3) Knoepfe(dialog, name);
        --m_tiefe;
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }
    // Every page of a sheet in turn, then the dialogs behind its buttons, from the last
    // page back: a calculation on the building page leaves it changed, and the heat
    // source's design test asks for the building saved first.
    void Seiten(ui::PropertySheet& sheet, const std::string& name) {
        for (int i = 0; i < sheet.pageCount(); ++i) {
            sheet.setActivePage(i);
            uitest::processEvents();
            m_blick(sheet, name + "-" + std::to_string(i));
        }
        for (int i = sheet.pageCount() - 1; i >= 0; --i) {
            sheet.setActivePage(i);
            Knoepfe(*sheet.page(i), name + "-" + std::to_string(i));
        }
    }
    // Each button of the window that opens something (not OK, Cancel or Help).
    void Knoepfe(QWidget& fenster, const std::string& name) {
        for (QPushButton* knopf : fenster.findChildren<QPushButton*>()) {
            const int id = ui::controlId(knopf);
            if (id == ui::kIdOk || id == ui::kIdCancel || id == ui::kIdHilfeBefehl ||
                !knopf->isVisibleTo(&fenster) || !knopf->isEnabled() || !fenster.isVisible())
                continue;
            knopf->click();
            uitest::processEvents();
        }
        if (m_nachKnoepfen) m_nachKnoepfen(fenster, name + "-after");
    }

    const std::vector<std::u16string>& BoxTexte() const { return m_antwort.texte; }

    std::string reihe;  // the names of the dialogs begin with it
    int dialoge = 0;

  private:
    Blick m_blick, m_nachKnoepfen;
    Uebernahme m_uebernahme;
    SichereAntwort m_antwort;
    KeineWahl m_keineWahl;
    platform::MessageBoxPresenter* m_vorherBoxen = nullptr;
    ui::ModalDriver::Runner m_vorherModal;
    ui::CommonDialogPresenter* m_vorherWahl = nullptr;
    bool m_laeuft = false;
    int m_tiefe = 0;
};

}  // namespace rundgang
