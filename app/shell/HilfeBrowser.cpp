/*
 * Gives the help browser its own loading of local files. loadResource passes each local URL to
 * Lies, which refuses a path outside the help folder and reads the rest through
 * platform::LiesDatei under the link rule set up in the constructor. A refused page is replaced by
 * an HTML page giving the reason. A refused image or other resource becomes an empty QVariant.
 * URLs that are not local files go to QTextBrowser's own loading.
 */
#include "app/shell/HilfeBrowser.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <cerrno>
#include <string>

#include "core/db/FileWrite.h"
#include "core/value/VRMString.h"
#include "platform/files/DateiWeg.h"

namespace {

// A refusal as the page shows it: a paragraph for each of its lines, nothing in it taken
// for markup.
QVariant Hinweis(const std::string& text) {
    // "a\r\nb" becomes "<p>a</p><p>b</p>"; escaping keeps a "<" in a path from being read as
    // markup.
    QString seite;
    for (const QString& zeile : QString::fromStdString(text).split(QRegularExpression(QStringLiteral("\\r?\\n"))))
        seite += QStringLiteral("<p>") + zeile.toHtmlEscaped() + QStringLiteral("</p>");
    return seite;
}

}  // namespace

// m_regel is built from m_hilfeOrdner, so m_hilfeOrdner must stay declared before it in the class.
CHilfeBrowser::CHilfeBrowser(std::filesystem::path hilfeOrdner, const std::filesystem::path& programmOrdner,
                             QWidget* parent)
    : QTextBrowser(parent),
      m_hilfeOrdner(std::move(hilfeOrdner)),
      m_regel(platform::SLinkRegel::Fuer(programmOrdner.empty() ? m_hilfeOrdner : programmOrdner)) {}

// The page in one walk: what is judged is what is read.
std::string CHilfeBrowser::Lies(const std::string& pfad, std::string& bytes) const {
    // Purely lexical: with help folder "/h", the path "/h/../etc/x" gives "../etc/x", whose first
    // part ".." refuses it without touching the disk.
    const std::filesystem::path weg =
        std::filesystem::path(pfad).lexically_normal().lexically_relative(m_hilfeOrdner.lexically_normal());
    platform::SFremderLink fremd;
    // An empty relative path, as when the two paths share no root, is refused as well, and both
    // kinds of refusal get the ELOOP text.
    const int fehler = weg.empty() || *weg.begin() == ".." ? ELOOP : platform::LiesDatei(pfad, m_regel, bytes, &fremd);
    if (fehler == 0) return {};
    if (fehler == ELOOP) {
        CVRMString text;
        text.Format(kTextHilfeFremd, CVRMString::fromUtf8(pfad));
        return text.toUtf8();
    }
    return vrmdb::ReadFailure(pfad, fehler);
}

QVariant CHilfeBrowser::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const std::string pfad = name.toLocalFile().toStdString();
    const bool seite = type == QTextDocument::HtmlResource;
    std::string bytes;
    if (std::string fehler = Lies(pfad, bytes); !fehler.empty()) return seite ? Hinweis(fehler) : QVariant();
    if (seite) return QString::fromUtf8(bytes);
    return QByteArray::fromStdString(bytes);
}
