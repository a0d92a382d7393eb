#include "app/shell/HilfeFenster.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/HilfeBrowser.h"
#include "core/text/ResManager.h"
#include "platform/files/DateiWeg.h"
#include "platform/ui/Desktop.h"

namespace {

constexpr unsigned kHilfe = 5178;       // "Help"
constexpr unsigned kSchliessen = 3717;  // "Close"
constexpr unsigned kInhalt = 7381;      // "Contents"
constexpr unsigned kZurueck = 7382;     // "Back"
constexpr unsigned kVor = 7383;         // "Forward"

QString Text(unsigned id) {
    return QString::fromStdU16String(CResManager::getLangText(static_cast<uint16_t>(id)));
}

QUrl Datei(const std::filesystem::path& pfad) {
    return QUrl::fromLocalFile(QString::fromStdString(pfad.string()));
}

}  // namespace

CHilfeFenster::CHilfeFenster(const std::filesystem::path& seite, QWidget* parent,
                             const std::filesystem::path& programmOrdner)
    : QDialog(parent),
      m_browser(new CHilfeBrowser(seite.parent_path(), programmOrdner, this)),
      m_zurueck(new QPushButton(Text(kZurueck), this)),
      m_vor(new QPushButton(Text(kVor), this)),
      m_inhalt(new QPushButton(Text(kInhalt), this)),
      m_inhaltsSeite(Datei(seite.parent_path() / "index.htm")) {
    auto* leiste = new QHBoxLayout;
    for (QPushButton* knopf : {m_zurueck, m_vor, m_inhalt}) {
        knopf->setAutoDefault(false);
        leiste->addWidget(knopf);
    }
    leiste->addStretch();
    auto* schliessen = new QPushButton(Text(kSchliessen), this);
    leiste->addWidget(schliessen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(leiste);
    aufbau->addWidget(m_browser);

    // The links are followed here: the browser would try to show a web address as a page.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CHilfeFenster::Folge);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHilfeFenster::ZeigeTitel);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_zurueck, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_vor, &QPushButton::setEnabled);
    connect(m_zurueck, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_vor, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_inhalt, &QPushButton::clicked, this, [this] { Folge(m_inhaltsSeite); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    m_zurueck->setEnabled(false);
    m_vor->setEnabled(false);

    // The pages' shared look: the browser does not follow their link to it. Read as every
    // file of the program folder is, never waiting on a FIFO another user put there.
    std::string stil;
    const platform::SLinkRegel regel =
        platform::SLinkRegel::Fuer(programmOrdner.empty() ? seite.parent_path() : programmOrdner);
    if (platform::LiesDatei(seite.parent_path() / "help.css", regel, stil) == 0)
        m_browser->document()->setDefaultStyleSheet(QString::fromStdString(stil));
    m_browser->setSource(Datei(seite));
    schliessen->setDefault(true);
    schliessen->setFocus();
    resize(760, 620);
}

void CHilfeFenster::Folge(const QUrl& ziel) {
    const QUrl aufgeloest = m_browser->source().resolved(ziel);
    // A file is shown here as the browser reads it: only a page of the help folder.
    if (aufgeloest.isLocalFile()) {
        m_browser->setSource(aufgeloest);
        return;
    }
    ui::Shell::open(aufgeloest.toString().toStdU16String());
}

void CHilfeFenster::ZeigeTitel() {
    const QString titel = m_browser->documentTitle();
    setWindowTitle(titel.isEmpty() ? Text(kHilfe) : Text(kHilfe) + QStringLiteral(" - ") + titel);
}
