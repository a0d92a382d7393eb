#pragma once
// The toolkit's own words in the program's language: the buttons, labels and menus of its
// standard dialogs (file and folder choosers, colour chooser) and of its text fields'
// context menus. They come from the toolkit's translation files that the system installs
// beside the toolkit; the program's language table has none of them.
//
//   ui::useToolkitLanguage(u"de");   // at start-up, and again when the language changes
#include <string_view>

namespace ui {

// Installs the toolkit's translation for `language`, an ISO 639 code ("de"), in place of
// the one installed before. English and an empty code install none: the toolkit's words
// are English. Answers false when the system has no translation for the language; the
// toolkit then speaks English.
bool useToolkitLanguage(std::u16string_view language);

}  // namespace ui
