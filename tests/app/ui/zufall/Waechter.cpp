/*
 * A watchdog thread compares the shared action count with its last value about once a second: any
 * change restarts the clock, and a count unchanged for the given time prints the report and ends
 * the process with exit code 3. The thread member is declared last, so it starts only after the
 * other members are set.
 */
#include "tests/app/ui/zufall/Waechter.h"

#include <cstdlib>
#include <iostream>

namespace zufall {

CWaechter::CWaechter(const std::atomic<long>& zaehler, std::chrono::seconds frist,
                     std::function<std::string()> bericht)
    : m_zaehler(zaehler), m_frist(frist), m_bericht(std::move(bericht)), m_faden([this] { Wache(); }) {}

CWaechter::~CWaechter() {
    {
        const std::lock_guard<std::mutex> halt(m_sperre);
        m_ende = true;
    }
    m_wecker.notify_all();
    m_faden.join();
}

void CWaechter::Wache() {
    std::unique_lock<std::mutex> halt(m_sperre);
    long zuletzt = m_zaehler.load();
    auto seit = std::chrono::steady_clock::now();
    while (!m_ende) {
        // Wakes early when the destructor notifies; the loop then sees the end flag and returns,
        // so the join in the destructor never waits out a whole second.
        m_wecker.wait_for(halt, std::chrono::seconds(1));
        const long jetzt = m_zaehler.load();
        if (jetzt != zuletzt) {
            zuletzt = jetzt;
            seit = std::chrono::steady_clock::now();
            continue;
        }
        if (std::chrono::steady_clock::now() - seit < m_frist) continue;
        std::cerr << "HANG: no action for " << m_frist.count() << " s\n" << m_bericht() << std::endl;
        std::_Exit(3);
    }
}

}  // namespace zufall
