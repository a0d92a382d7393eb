#pragma once
// A FIFO in the test's folder that the program must never wait on: once the time is up the
// guard opens it for writing, which frees a read that waits on it, so that a window or a
// start that hangs fails its test instead of stopping it.
//
//   const fifowaechter::Waechter waechter(fifo);
//   ... what might open the FIFO ...
//   EXPECT_FALSE(waechter.Eingegriffen());
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace fifowaechter {

// How long the program may take before the guard steps in.
inline constexpr std::chrono::seconds kGrenze{10};

class Waechter {
  public:
    explicit Waechter(std::filesystem::path fifo) : fifo_(std::move(fifo)), faden_([this] { Wache(); }) {}
    ~Waechter() {
        {
            std::lock_guard<std::mutex> sperre(m_);
            fertig_ = true;
        }
        cv_.notify_all();
        faden_.join();
    }
    bool Eingegriffen() const { return eingegriffen_; }

  private:
    void Wache() {
        std::unique_lock<std::mutex> sperre(m_);
        if (cv_.wait_for(sperre, kGrenze, [this] { return fertig_; })) return;
        eingegriffen_ = true;
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }

    std::filesystem::path fifo_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::atomic<bool> eingegriffen_{false};
    std::thread faden_;
};

}  // namespace fifowaechter
