#pragma once
// The watchdog of a random run: when the count of actions stands still for the given time,
// the program hangs; it writes the seed and the last actions to stderr and ends the
// process, which fails the run.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zufall {

class CWaechter {
  public:
    CWaechter(const std::atomic<long>& zaehler, std::chrono::seconds frist, std::function<std::string()> bericht);
    ~CWaechter();
    CWaechter(const CWaechter&) = delete;
    CWaechter& operator=(const CWaechter&) = delete;

  private:
    void Wache();

    const std::atomic<long>& m_zaehler;
    const std::chrono::seconds m_frist;
    std::function<std::string()> m_bericht;
    std::mutex m_sperre;
    std::condition_variable m_wecker;
    bool m_ende = false;
    std::thread m_faden;
};

}  // namespace zufall
