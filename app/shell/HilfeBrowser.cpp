#include "app/shell/HilfeBrowser.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <string>
#include <sys/stat.h>

#include "core/db/FileWrite.h"
#include "core/value/VRMString.h"
#include "platform/files/VertrauteLinks.h"

namespace {

// A refusal as the page shows it: a paragraph for each of its lines, nothing in it taken
// for markup.
QVariant Hinweis(const std::string& text) {
    QString seite;
    for (const QString& zeile : QString::fromStdString(text).split(QRegularExpression(QStringLiteral("\\r?\\n"))))
        seite += QStringLiteral("<p>") + zeile.toHtmlEscaped() + QStringLiteral("</p>");
    return seite;
}

}  // namespace

CHilfeBrowser::CHilfeBrowser(std::filesystem::path hilfeOrdner, QWidget* parent)
    : QTextBrowser(parent), m_hilfeOrdner(std::move(hilfeOrdner)) {}

// Why a page is not shown: missing, no regular file (a FIFO, a folder), or reached
// through another user's link. Read only to learn that, never waiting on what lies there.
std::string CHilfeBrowser::Grund(const std::string& pfad) {
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0) return vrmdb::Meldung(vrmdb::kTextNichtGefunden, pfad);
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        std::string bytes;
        bool fehlt = false;
        if (std::string fehler = vrmdb::ReadWholeFile(pfad, bytes, fehlt); !fehler.empty()) return fehler;
    }
    CVRMString text;
    text.Format(kTextHilfeFremd, CVRMString::fromUtf8(pfad));
    return text.toUtf8();
}

QVariant CHilfeBrowser::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const std::string pfad = name.toLocalFile().toStdString();
    const bool seite = type == QTextDocument::HtmlResource;
    std::string bytes;
    bool fehlt = false;
    std::string fehler = platform::OhneFremdeLinks(m_hilfeOrdner, pfad) ? vrmdb::ReadWholeFile(pfad, bytes, fehlt)
                                                                         : Grund(pfad);
    if (fehlt) fehler = vrmdb::Meldung(vrmdb::kTextNichtGefunden, pfad);
    if (!fehler.empty()) return seite ? Hinweis(fehler) : QVariant();
    if (seite) return QString::fromUtf8(bytes);
    return QByteArray::fromStdString(bytes);
}
