#include "app/doc/HinweisSammler.h"

#include <QDialog>
#include <algorithm>

namespace mb = platform::mb;

namespace {

// A warning or an error among the notes gives the box its icon; else it informs.
uint32_t Symbol(const std::vector<platform::MessageBoxRequest>& hinweise) {
    uint32_t symbol = mb::ICONINFORMATION;
    for (const auto& h : hinweise) {
        const uint32_t s = h.style & mb::ICONMASK;
        if (s == mb::ICONERROR) return s;
        if (s == mb::ICONEXCLAMATION) symbol = s;
    }
    return symbol;
}

}  // namespace

CHinweisSammler::CHinweisSammler(bool sofort)
    : m_vorher(platform::setMessageBoxPresenter(this)), m_sofort(sofort) {}

CHinweisSammler::~CHinweisSammler() {
    if (m_amFenster) ui::ModalDriver::install(std::move(m_vorherFenster));
    if (m_beendet) return;
    platform::setMessageBoxPresenter(m_vorher);
    try {
        ZeigeWartende();
    } catch (...) {
        // A box that cannot be shown takes nothing else with it.
    }
}

void CHinweisSammler::Ende() {
    if (m_beendet) return;
    m_beendet = true;
    platform::setMessageBoxPresenter(m_vorher);
    ZeigeWartende();
}

void CHinweisSammler::EndetAmFenster() {
    if (m_amFenster || m_beendet) return;
    m_amFenster = true;
    // The runner stays installed until the end of the scope: it is the one running while
    // the window is open. Ended, it only hands the window on.
    m_vorherFenster = ui::ModalDriver::install([this](QDialog& fenster) {
        // A collection opened inside this one (a check's own) keeps its notes to itself.
        platform::MessageBoxPresenter* oben = platform::setMessageBoxPresenter(this);
        platform::setMessageBoxPresenter(oben);
        if (oben == this) Ende();
        return m_vorherFenster ? m_vorherFenster(fenster) : fenster.exec();
    });
}

int CHinweisSammler::present(const platform::MessageBoxRequest& request) {
    if ((request.style & mb::TYPEMASK) != mb::OK) return Weiter(request);
    if (std::find(m_gesagt.begin(), m_gesagt.end(), request.text) != m_gesagt.end())
        return platform::id::OK;
    m_gesagt.push_back(request.text);
    if (m_sofort) return Weiter(request);
    m_wartend.push_back(request);
    return platform::id::OK;
}

// Shown by the presenter before this one, after what waits.
int CHinweisSammler::Weiter(const platform::MessageBoxRequest& request) {
    platform::setMessageBoxPresenter(m_vorher);
    int antwort = platform::defaultAnswer(request.style);
    try {
        ZeigeWartende();
        antwort = platform::showMessageBox(request);
    } catch (...) {
        platform::setMessageBoxPresenter(this);
        throw;
    }
    platform::setMessageBoxPresenter(this);
    return antwort;
}

void CHinweisSammler::ZeigeWartende() {
    if (m_wartend.empty()) return;
    platform::MessageBoxRequest box = m_wartend.front();
    for (size_t i = 1; i < m_wartend.size(); ++i) box.text += u"\n\n" + m_wartend[i].text;
    box.style = (box.style & ~mb::ICONMASK) | Symbol(m_wartend);
    m_wartend.clear();
    platform::showMessageBox(box);
}
