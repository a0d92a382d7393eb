#pragma once
// The pictures of the pages and their dialogs that a person looks at, each also checked for
// what it must show: its fields hold the values of the record it was opened on, as the
// database file holds them (the user database before the library), and no text is cut.
// Each picture is written to build/artifacts/<name>.png.
#include <QAbstractButton>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/app/ui/AbgeschnitteneTexte.h"
#include "tests/app/ui/pages/QuellenSeitenFixture.h"

namespace bildertest {

// The record of the open project whose value a field shows: the project's own, or one it
// names.
enum class Satz { Projekt, Haus, Quelle, Tarif };
// How the field shows the value: as a number, as the text itself, as a check mark, as the
// position in its list, or as the chosen name of its list.
enum class Art { Zahl, Text, Haken, Index, Name };

struct Feld {
    Satz satz;
    int id;
    const char16_t* key;
    Art art = Art::Zahl;
    // What the field shows when the record leaves the key out: the value every record has
    // of its own. The library's samples leave out most keys.
    const char16_t* vorgabe = nullptr;
};

inline std::string Utf8(std::u16string_view t) {
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())).toStdString();
}

// A number as the file holds it ("9.500000") against the field's text ("9.5"): the window
// shows six significant digits, so they agree to one part in 1e5.
inline bool GleicheZahl(const QString& gezeigt, const std::u16string& gespeichert) {
    bool okGezeigt = false, okGespeichert = false;
    const double a = gezeigt.toDouble(&okGezeigt);
    const double b = QString::fromStdU16String(gespeichert).toDouble(&okGespeichert);
    return okGezeigt && okGespeichert && std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b));
}

class BilderFixture : public quellentest::QuellenSeitenFixture {
  protected:
    // The name of the record `satz` of the open project, as the project's record in the
    // file names it.
    CVRMString SatzName(Satz satz) const {
        const CVRMString projekt = dokument->GetPathName();
        const auto verweis = [&](const char16_t* key) {
            const auto name = SatzEintrag(projekt, key);
            EXPECT_TRUE(name.has_value()) << Utf8(projekt) << " names no " << Utf8(key);
            return CVRMString(name.value_or(u""));
        };
        switch (satz) {
            case Satz::Projekt:
                return projekt;
            case Satz::Haus:
                return verweis(u"Haus");
            case Satz::Quelle:
                return verweis(u"WQuelle");
            case Satz::Tarif:
                return verweis(u"Tarif");
        }
        return {};
    }

    // The field `f` of `fenster` is shown and holds the value of its record in the file.
    void PruefeFeld(QWidget& fenster, const Feld& f) { PruefeFeld(fenster, SatzName(f.satz), f); }
    void PruefeFeld(QWidget& fenster, const CVRMString& satz, const Feld& f) {
        SCOPED_TRACE(Utf8(satz) + " " + Utf8(f.key));
        auto wert = SatzEintrag(satz, f.key);
        if (!wert && f.vorgabe) wert = f.vorgabe;
        ASSERT_TRUE(wert.has_value()) << "not in the file";
        QWidget* w = ui::child(&fenster, f.id);
        ASSERT_NE(w, nullptr) << "no control " << f.id;
        EXPECT_TRUE(w->isVisibleTo(&fenster)) << "control " << f.id << " hidden";
        const QString gezeigt = Text(fenster, f.id);
        switch (f.art) {
            case Art::Zahl:
                EXPECT_TRUE(GleicheZahl(gezeigt, *wert))
                    << gezeigt.toStdString() << " shown, " << Utf8(*wert) << " expected";
                break;
            case Art::Text:
                EXPECT_EQ(gezeigt.toStdU16String(), *wert);
                break;
            case Art::Haken: {
                auto* knopf = qobject_cast<QAbstractButton*>(w);
                ASSERT_NE(knopf, nullptr);
                EXPECT_EQ(knopf->isChecked(), QString::fromStdU16String(*wert).toInt() != 0)
                    << Utf8(*wert) << " expected";
                break;
            }
            case Art::Index: {
                auto* box = qobject_cast<QComboBox*>(w);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->currentIndex(), QString::fromStdU16String(*wert).toInt());
                break;
            }
            case Art::Name: {
                // A library record's name is shown with the library's mark after it.
                auto* box = qobject_cast<QComboBox*>(w);
                ASSERT_NE(box, nullptr);
                const QString name = QString::fromStdU16String(*wert);
                EXPECT_TRUE(box->currentText() == name ||
                            box->currentText().startsWith(name + QStringLiteral("_(")))
                    << box->currentText().toStdString() << " shown, " << name.toStdString()
                    << " expected";
                break;
            }
        }
    }
    void PruefeFelder(QWidget& fenster, const std::vector<Feld>& felder) {
        for (const Feld& f : felder) PruefeFeld(fenster, f);
    }
    // The same for the fields of a record the project does not name.
    void PruefeFelder(QWidget& fenster, const CVRMString& satz, const std::vector<Feld>& felder) {
        for (const Feld& f : felder) PruefeFeld(fenster, satz, f);
    }

    // Every text of the window has the room it needs.
    static void NichtsAbgeschnitten(QWidget& fenster) {
        for (const std::string& t : texttest::AbgeschnitteneTexte(fenster))
            ADD_FAILURE() << "cut: " << t;
    }

    // The picture written as the user sees the window, then its texts measured.
    static void Bild(QWidget& fenster, const std::string& name) {
        uitest::processEvents();
        uitest::saveArtifact(fenster, name);
        SCOPED_TRACE(name);
        NichtsAbgeschnitten(fenster);
    }
};

}  // namespace bildertest
