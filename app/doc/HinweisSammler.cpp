#include "app/doc/HinweisSammler.h"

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

CHinweisSammler::CHinweisSammler() : m_vorher(platform::setMessageBoxPresenter(this)) {}

CHinweisSammler::~CHinweisSammler() {
    platform::setMessageBoxPresenter(m_vorher);
    try {
        ZeigeWartende();
    } catch (...) {
        // A box that cannot be shown takes nothing else with it.
    }
}

int CHinweisSammler::present(const platform::MessageBoxRequest& request) {
    if ((request.style & mb::TYPEMASK) == mb::OK) {
        const bool gesagt = std::any_of(m_wartend.begin(), m_wartend.end(),
                                        [&](const auto& h) { return h.text == request.text; });
        if (!gesagt) m_wartend.push_back(request);
        return platform::id::OK;
    }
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
