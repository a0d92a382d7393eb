/*
 * Moves values between a dialog's controls, found by id under dialog_, and the caller's members,
 * with saving_ fixing the direction for the whole object. When loading, each method writes the
 * member into its control; when saving, it reads and checks the control's value and stores it.
 * Numbers are parsed with std::from_chars, so the locale never matters. A refused entry ends in a
 * box, focus on the control and a thrown platform::UserException before the member is touched,
 * through fail for the plain numeric kinds and ruledNumber for ruled ones.
 */
#include "platform/ui/DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/errors/UserException.h"
#include "platform/format/Format.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/text/Text.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"
#include "platform/ui/Words.h"

namespace ui {
namespace {

// Converts to UTF-8, strips spaces and tabs at both ends, then one leading '+', because
// std::from_chars takes no plus sign: "  +42 " becomes "42". A blank entry gives an empty string,
// which both parsers refuse.
std::string trimmed(const std::u16string& text) {
    std::string s = platform::toUtf8(text);
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    s = s.substr(first, last - first + 1);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    return s;
}

// Accepts only text that from_chars consumes whole: "12" gives 12, while "12a" stops early and an
// empty text or a number too large for T sets an error, so each of these gives nullopt.
template <class T>
std::optional<T> parseWhole(const std::u16string& text) {
    const std::string s = trimmed(text);
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Uses from_chars' general format, so "1.5" and "2e3" pass and a comma does not; "inf" and "nan"
// parse but fail the isfinite test.
std::optional<double> parseNumber(const std::u16string& text) {
    const std::string s = trimmed(text);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::u16string number(double v, int digits) {
    return platform::format(u"%.*g", digits, v);
}

}  // namespace

QWidget* DataExchange::control(int id) const { return child(&dialog_, id); }

std::u16string DataExchange::read(int id) const { return childText(&dialog_, id); }

void DataExchange::write(int id, const std::u16string& text) { setChildText(&dialog_, id, text); }

// The bounds are formatted into the text only when min is given. Declared [[noreturn]], it always
// ends in the throw, so the dereference after each call in the callers runs only on success.
void DataExchange::fail(int id, unsigned textId, std::u16string_view min, std::u16string_view max) {
    std::u16string message = languageText(textId);
    if (!min.empty()) message = platform::format(message, min, max);
    platform::showMessageBox({message, boxCaption(),
                              platform::mb::OK | platform::mb::ICONEXCLAMATION});
    if (QWidget* w = control(id)) w->setFocus();
    throw platform::UserException();
}

void DataExchange::text(int id, std::u16string& value) {
    if (saving_)
        value = read(id);
    else
        write(id, value);
}

void DataExchange::integer(int id, int& value) {
    if (!saving_) return write(id, platform::format(u"%d", value));
    const auto v = parseWhole<int>(read(id));
    if (!v) fail(id, ddxtext::kInteger);
    value = *v;
}

// Works on a copy, so neither a failed parse nor a failed range check reaches the member. Example:
// range 10..50 and entry "60" parse to 60, then fail with "10" and "50" in the message.
void DataExchange::integer(int id, int& value, int min, int max) {
    int v = value;
    integer(id, v);
    if (saving_ && (v < min || v > max))
        fail(id, ddxtext::kIntegerRange, platform::format(u"%d", min), platform::format(u"%d", max));
    value = v;
}

void DataExchange::unsignedInt(int id, unsigned& value) {
    if (!saving_) return write(id, platform::format(u"%u", value));
    const auto v = parseWhole<unsigned>(read(id));  // a minus sign is refused
    if (!v) fail(id, ddxtext::kUnsigned);
    value = *v;
}

void DataExchange::unsignedInt(int id, unsigned& value, unsigned min, unsigned max) {
    unsigned v = value;
    unsignedInt(id, v);
    if (saving_ && (v < min || v > max))
        fail(id, ddxtext::kUnsignedRange, platform::format(u"%u", min), platform::format(u"%u", max));
    value = v;
}

void DataExchange::floating(int id, double& value) {
    if (!saving_) return write(id, number(value, 15));
    const auto v = parseNumber(read(id));
    if (!v) fail(id, ddxtext::kNumber);
    value = *v;
}

void DataExchange::floating(int id, double& value, double min, double max) {
    double v = value;
    floating(id, v);
    if (saving_ && (v < min || v > max)) fail(id, ddxtext::kNumberRange, number(min, 15), number(max, 15));
    value = v;
}

void DataExchange::floating(int id, float& value) {
    if (!saving_) return write(id, number(value, 6));
    const auto v = parseNumber(read(id));
    // A finite double beyond the float range, such as 1e39, is refused rather than cast, because
    // converting an out-of-range double to float is undefined behavior.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) fail(id, ddxtext::kNumber);
    value = static_cast<float>(*v);
}

void DataExchange::floating(int id, float& value, float min, float max) {
    float v = value;
    floating(id, v);
    if (saving_ && (v < min || v > max)) fail(id, ddxtext::kNumberRange, number(min, 6), number(max, 6));
    value = v;
}

// Picks the integer-range text for a ganz() rule, else the text naming decimal places; the bounds
// are shown by FeldText in the rule's format.
void showNumberRefusal(const SFeldRegel& regel) {
    std::u16string message =
        regel.ganz() ? languageText(ddxtext::kIntegerRange) : languageText(ddxtext::kNumberRangeDecimals);
    message = platform::format(message, FeldText(regel.min, regel), FeldText(regel.max, regel),
                               platform::format(u"%u", static_cast<unsigned>(regel.nachkomma)));
    platform::showMessageBox({message, boxCaption(), platform::mb::OK | platform::mb::ICONEXCLAMATION});
}

std::optional<double> DataExchange::ruledNumber(int id, double bisher, const SFeldRegel& regel) {
    // Returning nullopt on loading tells zahl to leave the member as it is.
    if (!saving_) {
        write(id, FeldText(bisher, regel));
        return std::nullopt;
    }
    // A field that takes no typing shows what the window holds: read back, a value outside
    // the rule (a heat pump above the calculator's range) would be refused where the user
    // cannot correct it, and a shown rounding would replace the exact value.
    if (const auto* feld = qobject_cast<const QLineEdit*>(control(id)); feld && feld->isReadOnly())
        return std::nullopt;
    const std::u16string text = read(id);
    if (const std::optional<double> v = LeseFeld(text, regel)) {
        // The field shows the number it keeps as it shows it when it opens again: a group
        // of thousands ("1.250") reads as one and a quarter to some, "1.0" is 1.
        if (const std::u16string gezeigt = FeldText(*v, regel); text != gezeigt) write(id, gezeigt);
        return v;
    }
    showNumberRefusal(regel);
    // The field shows again what it held before, so that what it shows is what is kept.
    write(id, FeldText(bisher, regel));
    if (QWidget* w = control(id)) w->setFocus();
    throw platform::UserException();
}

void DataExchange::zahl(int id, float& value, const SFeldRegel& regel) {
    if (const auto v = ruledNumber(id, value, regel)) value = static_cast<float>(*v);
}

void DataExchange::zahl(int id, double& value, const SFeldRegel& regel) {
    if (const auto v = ruledNumber(id, value, regel)) value = *v;
}

void DataExchange::zahl(int id, unsigned& value, const SFeldRegel& regel) {
    // lround rounds halves away from zero, so a read 2.5 becomes 3.
    if (const auto v = ruledNumber(id, value, regel)) value = static_cast<unsigned>(std::lround(*v));
}

void DataExchange::zahl(int id, int& value, const SFeldRegel& regel) {
    if (const auto v = ruledNumber(id, value, regel)) value = static_cast<int>(std::lround(*v));
}

// A control that is not a button is skipped both ways; saving maps a QCheckBox's three states to
// 0, 1, 2 and any other button to 0 or 1.
void DataExchange::check(int id, int& state) {
    auto* box = qobject_cast<QAbstractButton*>(control(id));
    if (!box) return;
    auto* tri = qobject_cast<QCheckBox*>(box);
    if (saving_) {
        const Qt::CheckState s = tri ? tri->checkState() : box->isChecked() ? Qt::Checked : Qt::Unchecked;
        state = s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
    } else if (tri && state == 2) {
        tri->setTristate(true);
        tri->setCheckState(Qt::PartiallyChecked);
    } else {
        box->setChecked(state == 1);
    }
}

// The group is the QButtonGroup that buildControls gives to consecutive radio buttons; a button
// without one forms a group alone. Indices follow the group's button list.
void DataExchange::radio(int firstId, int& index) {
    auto* first = qobject_cast<QRadioButton*>(control(firstId));
    if (!first) return;
    const QList<QAbstractButton*> buttons =
        first->group() ? first->group()->buttons() : QList<QAbstractButton*>{first};
    if (saving_) {
        // Stays -1 when no button is checked; with several checked, the last wins.
        index = -1;
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) index = static_cast<int>(i);
        return;
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(i == index);
}

// Only combo boxes and list widgets take part; with any other control nothing changes.
void DataExchange::listIndex(int id, int& index) {
    QWidget* w = control(id);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (saving_)
            index = c->currentIndex();
        else
            c->setCurrentIndex(index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (saving_)
            index = l->currentRow();
        else
            l->setCurrentRow(index);
    }
}

void DataExchange::listText(int id, std::u16string& text) {
    QWidget* w = control(id);
    auto* c = qobject_cast<QComboBox*>(w);
    // Saving reads before the combo test, so the text of any kind of control is read.
    if (saving_) {
        text = read(id);
        return;
    }
    if (!c) return;
    const int found = c->findText(QString::fromStdU16String(text));
    // An editable combo shows an unlisted text as typed text; otherwise the matching entry is
    // selected, and a missing text gives index -1, leaving no selection.
    if (c->isEditable() && found < 0)
        c->setEditText(QString::fromStdU16String(text));
    else
        c->setCurrentIndex(found);
}

}  // namespace ui
