/*
 * Shows the file, folder and colour dialogs through one presenter: the Qt one unless another was
 * installed with CommonDialogs::install, which returns the previous one so a caller can put it
 * back. The Qt presenter turns a pipe-separated filter into Qt's ";;" form, opens in an existing
 * folder, falling back to home, and adds the default extension to a chosen name that has none.
 */
#include "platform/ui/CommonDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace ui {
namespace {

CommonDialogPresenter*& installed() {
    // Null until install is called, and again after installing nullptr; either way presenter()
    // uses the Qt one.
    static CommonDialogPresenter* p = nullptr;
    return p;
}

CommonDialogPresenter& presenter() {
    static QtCommonDialogPresenter qt;
    return installed() ? *installed() : qt;
}

QString qs(std::u16string_view t) {
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
}

// An existing folder to start in: the one asked for, else the home folder.
QString startFolder(std::u16string_view asked) {
    const QString folder = qs(asked);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

}  // namespace

// "Bitmaps (*.bmp)|*.bmp|All files|*.*||" gives "Bitmaps (*.bmp);;All files (*)": the first
// description already names its pattern, so it is cut at "(" and rebuilt, "*.*" becomes "*", and
// the empty pair ends the list.
QString qtFilter(std::u16string_view filter) {
    const QStringList parts = qs(filter).split(u'|');
    QStringList out;
    // Parts are taken in pairs; a last description without a pattern part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // An empty pair ends the list, so anything after the closing "||" is ignored.
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) break;
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
        }
        // A description that lists its patterns already gets them once, as the toolkit
        // reads them from the last parentheses.
        QString text = parts[i].trimmed();
        const qsizetype auf = text.lastIndexOf(u'(');
        if (text.endsWith(u')') && auf >= 0 && text.indexOf(u'*', auf) >= 0)
            text = text.left(auf).trimmed();
        out << text + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return out.join(QStringLiteral(";;"));
}

// "chart" with "BMP" gives "chart.bmp"; "chart.png" and an empty extension leave the path as it
// is.
std::u16string withDefaultExtension(std::u16string path, std::u16string_view ext) {
    if (ext.empty()) return path;
    const QFileInfo info(QString::fromStdU16String(path));
    if (!info.suffix().isEmpty()) return path;
    return path + u"." + qs(ext).toLower().toStdU16String();
}

std::optional<std::u16string> QtCommonDialogPresenter::file(const FileDialogRequest& r) {
    QString start = startFolder(r.startDir);
    // A suggested name joined to the start folder is preselected in the dialog.
    if (!r.fileName.empty()) start = QDir(start).filePath(qs(r.fileName));
    QFileDialog dialog(r.parent, qs(r.title), start, qtFilter(r.filter));
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (r.programs) {
        // Programs carry no extension here: the first filter lists the executable files.
        const QDir::Filters alle = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
        auto zeige = [&dialog, alle](const QString& filter) {
            // The executable filter applies only while the first filter in the list is selected;
            // other filters show every file and folder.
            const bool programme = dialog.nameFilters().value(0) == filter;
            dialog.setFilter(programme ? alle | QDir::Executable : alle);
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, zeige);
        // Applied once for the filter the dialog opens with, since filterSelected fires only on a
        // change.
        zeige(dialog.selectedNameFilter());
    }
    // Cancelling or accepting with nothing chosen both give no result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return withDefaultExtension(dialog.selectedFiles().front().toStdU16String(), r.defaultExt);
}

std::optional<std::u16string> QtCommonDialogPresenter::folder(std::u16string_view title,
                                                              std::u16string_view start) {
    // The active modal widget, if any, becomes the dialog's parent; an empty result means
    // cancelled.
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeModalWidget(),
                                                             qs(title), startFolder(start));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdU16String();
}

std::optional<ColourRef> QtCommonDialogPresenter::colour(ColourRef initial) {
    const QColor c = QColorDialog::getColor(toQColor(initial), QApplication::activeModalWidget());
    // The colour dialog returns an invalid colour when cancelled, which gives no result.
    if (!c.isValid()) return std::nullopt;
    return fromQColor(c);
}

std::optional<std::u16string> CommonDialogs::file(const FileDialogRequest& r) {
    return presenter().file(r);
}
std::optional<std::u16string> CommonDialogs::folder(std::u16string_view title,
                                                    std::u16string_view start) {
    return presenter().folder(title, start);
}
std::optional<ColourRef> CommonDialogs::colour(ColourRef initial) {
    return presenter().colour(initial);
}
CommonDialogPresenter* CommonDialogs::install(CommonDialogPresenter* p) {
    // Installing nullptr brings back the Qt presenter.
    return std::exchange(installed(), p);
}

}  // namespace ui
