/*
 * Turns strings and widgets into the short text of the random user's log. UTF-16 strings and
 * QStrings become UTF-8, a text is cut to one line, a control is named by its class, control id,
 * owner and button text, and a window by its class and title.
 */
#include "tests/app/ui/zufall/ZufallsNutzerNamen.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <sstream>

#include "platform/text/Text.h"
#include "platform/ui/Window.h"

namespace zufall {

std::string utf8(std::u16string_view t) { return platform::toUtf8(t); }
std::string utf8(const QString& t) { return t.toStdString(); }

std::string Kurz(std::string text, std::size_t laenge) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    // Length is counted in bytes of UTF-8, so "ab\ncd" with laenge 3 becomes "ab ...".
    if (text.size() > laenge) text = text.substr(0, laenge) + "...";
    return text;
}

std::string Name(const QWidget* w) {
    std::ostringstream s;
    s << w->metaObject()->className();
    // An id of 0 is left out.
    if (const int id = ui::controlId(w)) s << '#' << id;
    // The edit of a drop-down or of a grid's cell tells whose it is.
    if (const QWidget* eltern = w->parentWidget(); eltern && !ui::controlId(w) && ui::controlId(eltern))
        s << " in " << eltern->metaObject()->className() << '#' << ui::controlId(eltern);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        s << " \"" << Kurz(utf8(b->text()), 30) << '"';
    return s.str();
}

std::string FensterName(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + Kurz(utf8(w->windowTitle()), 40) + '"';
}

}  // namespace zufall
