#include "tests/core/db/KillRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace killpoints {
namespace {

namespace fs = std::filesystem;

// The child's kill point ("<before call> <after bytes>") and the folder of its reports.
constexpr const char* kKillVariable = "VARM_KILL_AT";
constexpr const char* kReportVariable = "VARM_KILL_REPORT";
// The child's ends of the stop pipes ("<to parent> <from parent>"), when it stops.
constexpr const char* kStopsVariable = "VARM_KILL_STOPS";
constexpr int kStopsTo = 100;
constexpr int kStopsFrom = 101;
// A sanitized child under a full machine starts in seconds; one that takes this long hangs.
constexpr std::chrono::seconds kLimit{180};
constexpr std::size_t kOutputTail = 4000;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The child's side: the report, the action armed, the counts; never returns.
[[noreturn]] void RunHere(const std::function<bool()>& action,
                          const std::function<std::string()>& report) {
    const fs::path folder = std::getenv(kReportVariable);
    Kill kill;
    std::istringstream(std::getenv(kKillVariable)) >> kill.beforeCall >> kill.afterBytes;
    const std::string text = report ? report() : std::string();
    // The parent sees from this file that the child got here.
    std::ofstream(folder / "report", std::ios::binary) << text;
    int status = kActionThrew;
    try {
        if (std::getenv(kStopsVariable))
            ArmStops(kStopsTo, kStopsFrom);
        else
            Arm(kill.beforeCall, kill.afterBytes);
        const bool done = action();
        const Counts counts = Disarm();
        std::ofstream(folder / "counts") << counts.calls << ' ' << counts.bytes;
        status = done ? 0 : kActionFailed;
    } catch (...) {
        Disarm();
    }
    std::_Exit(status);
}

// This program, the running test alone, with `kill` and `run`'s report folder in its
// environment, its temporary files and its output in `run`'s folder.
// With `stops` (the child's ends of two pipes) the child stops before each file call.
pid_t Start(Kill kill, const Run& run, std::optional<std::pair<int, int>> stops = std::nullopt) {
    const fs::path output = run.temp->file("output");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments = {
        self, std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name(),
        "--gtest_also_run_disabled_tests"};
    std::vector<std::string> environment = {
        std::string(kKillVariable) + "=" + std::to_string(kill.beforeCall) + " " +
            std::to_string(kill.afterBytes),
        std::string(kReportVariable) + "=" + run.temp->file("report").string(),
        "TMPDIR=" + run.temp->path().string()};
    if (stops) environment.push_back(std::string(kStopsVariable) + "=1");
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        // The parent's gtest settings (repeat, shuffle, output file) are not the child's.
        if (!variable.starts_with("GTEST_") && !variable.starts_with("TMPDIR=") &&
            !variable.starts_with(kKillVariable) && !variable.starts_with(kReportVariable) &&
            !variable.starts_with(kStopsVariable))
            environment.emplace_back(variable);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (std::string& t : texts) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (stops) {
        posix_spawn_file_actions_adddup2(&actions, stops->first, kStopsTo);
        posix_spawn_file_actions_adddup2(&actions, stops->second, kStopsFrom);
    }
    pid_t child = -1;
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits for `child` at most kLimit; a child still running then is killed. Answers its
// wait status, or nothing when it had to be killed.
std::optional<int> Await(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

}  // namespace

std::string Describe(Kill kill) {
    if (kill.beforeCall >= 0) return "before file call " + std::to_string(kill.beforeCall);
    if (kill.afterBytes >= 0) return "after " + std::to_string(kill.afterBytes) + " bytes";
    return "not killed";
}

namespace {

// Waits for the child at most kLimit and reads how it ended into `run`; `where` names the
// point the child was at.
void Finish(Run& run, pid_t child, const std::string& where) {
    const fs::path reports = run.temp->file("report");
    const std::optional<int> status = Await(child);
    const bool reached = fs::exists(reports / "report");
    if (status && WIFEXITED(*status)) run.status = WEXITSTATUS(*status);
    std::string why;
    if (!status)
        why = " did not end within " + std::to_string(kLimit.count()) + " s";
    else if (!WIFEXITED(*status))
        why = " ended by signal " + std::to_string(WTERMSIG(*status));
    else if (!reached)
        why = " ended with status " + std::to_string(run.status) + " before it reached the action";
    if (run.failure.empty() && !why.empty()) run.failure = where + why;
    if (reached) run.report = ReadAll(reports / "report");
    std::istringstream(ReadAll(reports / "counts")) >> run.counts.calls >> run.counts.bytes;
    if (!run.failure.empty()) {
        std::string text = ReadAll(run.temp->file("output"));
        if (text.size() > kOutputTail) text = "..." + text.substr(text.size() - kOutputTail);
        run.failure += "; its output:\n" + text;
    }
}

// The child's side when this is the child; else a new run, its folder made.
Run Begin(const std::function<bool()>& action, const std::function<std::string()>& report) {
    if (std::getenv(kKillVariable) && std::getenv(kReportVariable)) RunHere(action, report);
    Run run;
    run.temp = std::make_shared<testsupport::TempFolder>();
    fs::create_directories(run.temp->file("report"));
    return run;
}

}  // namespace

Run RunKilled(const std::function<bool()>& action, Kill kill,
              const std::function<std::string()>& report) {
    Run run = Begin(action, report);
    const pid_t child = Start(kill, run);
    const std::string where = "the child run " + Describe(kill);
    if (child < 0) {
        run.failure = where + " did not start";
        return run;
    }
    Finish(run, child, where);
    return run;
}

Run RunStopping(const std::function<bool()>& action, const std::function<std::string()>& report,
                const std::function<void(long call, const std::string& report)>& atStop) {
    Run run = Begin(action, report);
    int toParent[2], fromParent[2];
    if (::pipe2(toParent, O_CLOEXEC) != 0 || ::pipe2(fromParent, O_CLOEXEC) != 0) {
        run.failure = "no pipes for the child";
        return run;
    }
    const pid_t child = Start({}, run, std::pair{toParent[1], fromParent[0]});
    ::close(toParent[1]);
    ::close(fromParent[0]);
    std::string where = "the child run before it stopped";
    if (child < 0) {
        run.failure = "the child run did not start";
    } else {
        for (;;) {
            pollfd waiting{toParent[0], POLLIN, 0};
            const int ready = ::poll(&waiting, 1, static_cast<int>(kLimit.count() * 1000));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) {
                ::kill(child, SIGKILL);
                run.failure = where + " did not go on within " + std::to_string(kLimit.count()) + " s";
                break;
            }
            long call = -1;
            if (ready < 0 || ::read(toParent[0], &call, sizeof call) != sizeof call) break;
            where = "the child run stopped " + Describe({call, -1});
            atStop(call, ReadAll(run.temp->file("report") / "report"));
            const char go = 1;
            if (::write(fromParent[1], &go, 1) != 1) break;
        }
        Finish(run, child, where);
    }
    ::close(toParent[0]);
    ::close(fromParent[1]);
    return run;
}

}  // namespace killpoints
