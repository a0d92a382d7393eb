#pragma once
// How the random user's log names what it acts on.
#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace zufall {

std::string utf8(std::u16string_view t);
std::string utf8(const QString& t);
// One line of at most `laenge` characters.
std::string Kurz(std::string text, std::size_t laenge = 90);
// A control: its class, its id, its text.
std::string Name(const QWidget* w);
// A window: its class and title.
std::string FensterName(const QWidget* w);

}  // namespace zufall
