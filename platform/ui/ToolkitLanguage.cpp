/*
 * Keeps at most one toolkit translator installed: each call first removes and frees the one
 * installed before, then loads the new language, so the static slot owns the translator in use, or
 * none after English, an empty code or a failure.
 */
#include "platform/ui/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

namespace ui {
namespace {

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

bool useToolkitLanguage(std::u16string_view language) {
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    const QString code = QString::fromStdU16String(std::u16string(language));
    if (code.isEmpty() || code == QStringLiteral("en")) return true;
    auto translator = std::make_unique<QTranslator>();
    // "qtbase" holds the words of the widgets and dialogs.
    if (!translator->load(QStringLiteral("qtbase_") + code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Only a translator the application accepted is kept; on either failure the local unique_ptr
    // frees it on return and the slot stays empty.
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    installed() = std::move(translator);
    return true;
}

}  // namespace ui
