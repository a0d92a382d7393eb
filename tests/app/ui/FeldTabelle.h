#pragma once
// The field tables of the windows with typed numbers: one row per value typed into a shown
// field of the real program, the window's own button pressed (OK, Save, Re-calculate), the
// boxes counted, and the number read back from the user database file. A row is kept
// exactly as the field shows it, or refused with one box, the field back at what it showed,
// the file unchanged. A window opened again shows what was kept.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/messagebox/MessageBox.h"
#include "platform/ui/Window.h"
#include "tests/support/ui/ScriptedDialogs.h"
#include "tests/support/ui/UiTest.h"

namespace feldtabelle {

// One row: the field, what is typed, and the number the file then holds for the field
// (none: refused).
struct SZeile {
    int feld;
    const char* getippt;
    std::optional<double> gespeichert;
};

inline constexpr std::nullopt_t kAbgelehnt = std::nullopt;

inline std::string Name(const SZeile& z) {
    return std::to_string(z.feld) + " \"" + z.getippt + "\"";
}

// What a table needs of its window.
struct SFenster {
    // Opens the window through the program's menus or buttons and runs `zeile` on it while
    // it is shown; the window is closed again when it returns (`schliesse` below closes a
    // window a refusal left open).
    std::function<void(const std::function<void(QWidget&)>& zeile)> oeffne;
    // The button that keeps what was typed; `behalten` tells whether the row is to be kept,
    // for a window that answers a kept row with a question or a note of its own.
    std::function<void(QWidget&, bool behalten)> speichere;
    // Closes the window after a refusal without keeping anything (answering the window's
    // own question); nothing for a window that stays open across rows.
    std::function<void(QWidget&)> schliesse;
    // The number the user database file holds for a field (none: no entry).
    std::function<std::optional<double>(int feld)> datei;
    // Boxes a kept row shows (a window's "Save changes?" question, answered Yes by
    // `speichere`); a refused row shows the refusal alone.
    std::size_t fragenBeimSpeichern = 0;
    // Whether the window opens showing what was kept (not one that starts from presets).
    bool zeigtGespeichertes = true;
    // The picture of the window with its first row typed, under build/artifacts/ (none: no
    // picture).
    std::string bild;
    // Ends the program and starts it again as a user does the next day, opening the project
    // through File > Open where the window belongs to one; `oeffne` then finds the window in
    // the new run (none: the table stays in one run). Each kept row is then shown again
    // after a restart: what the program wrote, it reads back as it was shown.
    std::function<void()> neustart;
};

inline std::size_t Boxen() { return uitest::dialogs().boxes().size(); }

// Clicks into the field, selects what it shows and types over it, key by key.
inline void Tippe(QWidget& fenster, int id, const QString& text) {
    auto* feld = qobject_cast<QLineEdit*>(ui::child(&fenster, id));
    ASSERT_NE(feld, nullptr) << "control " << id;
    ASSERT_TRUE(feld->isVisible() && feld->isEnabled() && !feld->isReadOnly()) << "control " << id;
    uitest::click(*feld, feld->rect().center());
    feld->setFocus();
    uitest::key(*feld, Qt::Key_A, Qt::ControlModifier);
    uitest::type(*feld, text);
}

inline QString Text(QWidget& fenster, int id) {
    return QString::fromStdU16String(ui::childText(&fenster, id));
}

// Runs the rows in order, each in the window opened afresh. What a field showed after its
// last kept row is what it must show when the window opens again.
inline void PruefeTabelle(const SFenster& w, const std::vector<SZeile>& zeilen) {
    std::map<int, QString> gezeigt;
    for (const SZeile& z : zeilen) {
        SCOPED_TRACE(Name(z));
        const std::optional<double> vorher = w.datei(z.feld);
        const std::size_t boxen = Boxen();
        QString textVorher, textNachher;
        std::size_t boxenNachSpeichern = 0;
        w.oeffne([&](QWidget& fenster) {
            textVorher = Text(fenster, z.feld);
            if (const auto it = gezeigt.find(z.feld); it != gezeigt.end() && w.zeigtGespeichertes)
                EXPECT_EQ(textVorher, it->second) << "shown again";
            Tippe(fenster, z.feld, QString::fromUtf8(z.getippt));
            if (&z == &zeilen.front() && !w.bild.empty()) uitest::saveArtifact(*fenster.window(), w.bild);
            if (!z.gespeichert) uitest::dialogs().expectMessageBox(platform::id::OK);
            w.speichere(fenster, z.gespeichert.has_value());
            boxenNachSpeichern = Boxen();
            textNachher = Text(fenster, z.feld);
            if (!z.gespeichert && w.schliesse && fenster.isVisible()) w.schliesse(fenster);
        });
        const std::size_t erwartet = z.gespeichert ? w.fragenBeimSpeichern : 1;
        ASSERT_EQ(boxenNachSpeichern, boxen + erwartet);
        if (!z.gespeichert) {
            EXPECT_EQ(textNachher, textVorher) << "the field shows what it held";
            EXPECT_EQ(w.datei(z.feld), vorher) << "nothing reached the file";
            continue;
        }
        const std::optional<double> datei = w.datei(z.feld);
        ASSERT_TRUE(datei) << "no entry in the file";
        const double toleranz = 1e-6 * std::max(1.0, std::fabs(*z.gespeichert));
        EXPECT_NEAR(*datei, *z.gespeichert, toleranz);
        bool zahl = false;
        EXPECT_NEAR(textNachher.toDouble(&zahl), *z.gespeichert, toleranz) << "kept as shown";
        EXPECT_TRUE(zahl) << textNachher.toStdString();
        gezeigt[z.feld] = textNachher;
        if (w.neustart) {
            const std::size_t vorNeustart = Boxen();
            w.neustart();
            w.oeffne([&](QWidget& fenster) {
                if (w.zeigtGespeichertes) EXPECT_EQ(Text(fenster, z.feld), textNachher) << "shown after a restart";
            });
            EXPECT_EQ(Boxen(), vorNeustart) << "the restart and the opening say nothing";
        }
    }
}

// The number of a "#" list at `index` ("0#100#8.7#85#" has 8.7 at 2).
inline std::optional<double> ListenZahl(const std::optional<std::u16string>& liste, int index) {
    if (!liste) return std::nullopt;
    const QStringList teile = QString::fromStdU16String(*liste).split(u'#');
    if (index < 0 || index >= teile.size()) return std::nullopt;
    bool ok = false;
    const double wert = teile[index].toDouble(&ok);
    return ok ? std::optional<double>(wert) : std::nullopt;
}

inline std::optional<double> Zahl(const std::optional<std::u16string>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const double wert = QString::fromStdU16String(*text).toDouble(&ok);
    return ok ? std::optional<double>(wert) : std::nullopt;
}

}  // namespace feldtabelle
