// krn-console as a process with the simulator it starts: how the two end together.
#include "core/TextEncoding.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace krn {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// What /proc says of a process: its parent, its state letter and its name.
struct ProcessInfo {
    pid_t parent = 0;
    char state = '?';
    std::string name;
};

std::optional<ProcessInfo> processInfo(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(file, stat))
        return std::nullopt;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const std::size_t open = stat.find('(');
    const std::size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size())
        return std::nullopt;
    ProcessInfo info;
    info.name = stat.substr(open + 1, close - open - 1);
    info.state = stat[close + 2];
    info.parent = static_cast<pid_t>(std::stol(stat.substr(close + 4)));
    return info;
}

// A process that has ended is gone, or a zombie its new parent has not reaped yet.
bool hasEnded(pid_t pid) {
    const auto info = processInfo(pid);
    return !info || info->state == 'Z';
}

std::optional<pid_t> childNamed(pid_t parent, const std::string& name) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string folder = entry.path().filename().string();
        if (folder.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(folder));
        const auto info = processInfo(pid);
        if (info && info->parent == parent && info->name == name && info->state != 'Z')
            return pid;
    }
    return std::nullopt;
}

// Polls `done` until it holds or `limit` has passed; a bound on waiting, not a speed test.
template <typename Done> bool waitUntil(Done done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// krn-console --simulate on the offscreen platform with its own data folder, and the simulator
// it started as its child.
class ConsoleProcess {
public:
    explicit ConsoleProcess(const fs::path& dataDir) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{KRN_CONSOLE, "--simulate", "--data-dir", dataDir.string()};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ConsoleProcess() {
        if (m_simulator && !hasEnded(*m_simulator))
            kill(*m_simulator, SIGKILL);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    ConsoleProcess(const ConsoleProcess&) = delete;
    ConsoleProcess& operator=(const ConsoleProcess&) = delete;

    pid_t pid() const { return m_pid; }

    // The simulator the console started, once it runs.
    std::optional<pid_t> awaitSimulator() {
        waitUntil(
            [this] { return (m_simulator = childNamed(m_pid, "krn-furnace-sim")).has_value(); },
            30s);
        return m_simulator;
    }

    // The wait status once the console has ended, or nothing when it has not within `limit`.
    std::optional<int> awaitExit(std::chrono::milliseconds limit) {
        int status = 0;
        if (!waitUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, limit))
            return std::nullopt;
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    std::optional<pid_t> m_simulator;
};

// Every line of every day's log, as text.
std::string logText(const fs::path& dataDir) {
    std::string text;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataDir / "Logs", error))
        text += test::bytesOf(entry.path());
    return text;
}

struct StopSignal {
    int number;
    const char* name;
};

void PrintTo(const StopSignal& signal, std::ostream* out) {
    *out << "SIG" << signal.name;
}

class ConsoleProcessTest : public ::testing::TestWithParam<StopSignal> {};

// A stop signal ends the console through its ordinary shutdown: the closing line is the log's
// last, and the simulator it started is stopped with it.
TEST_P(ConsoleProcessTest, stopSignalShutsTheConsoleAndItsSimulatorDown) {
    const test::TempFolder folder;
    ConsoleProcess console(folder.path());
    ASSERT_GT(console.pid(), 0);
    const auto simulator = console.awaitSimulator();
    ASSERT_TRUE(simulator) << "the console started no simulator";

    kill(console.pid(), GetParam().number);
    const auto status = console.awaitExit(5s);
    ASSERT_TRUE(status) << "the console did not end";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(waitUntil([&] { return hasEnded(*simulator); }, 5s));

    const std::string closing = encoding::toUtf16LeBytes(" //-----------------------------\n");
    EXPECT_TRUE(logText(folder.path()).ends_with(closing));
}

INSTANTIATE_TEST_SUITE_P(Signals, ConsoleProcessTest,
                         ::testing::Values(StopSignal{SIGTERM, "TERM"}, StopSignal{SIGINT, "INT"},
                                           StopSignal{SIGHUP, "HUP"}),
                         [](const ::testing::TestParamInfo<StopSignal>& signal) {
                             return std::string(signal.param.name);
                         });

// A console that cannot shut down (killed, crashed) still leaves no simulator behind.
TEST(ConsoleProcess, killedConsoleTakesItsSimulatorWithIt) {
    const test::TempFolder folder;
    ConsoleProcess console(folder.path());
    ASSERT_GT(console.pid(), 0);
    const auto simulator = console.awaitSimulator();
    ASSERT_TRUE(simulator) << "the console started no simulator";

    kill(console.pid(), SIGKILL);
    ASSERT_TRUE(console.awaitExit(30s));
    EXPECT_TRUE(waitUntil([&] { return hasEnded(*simulator); }, 30s));
}

} // namespace
} // namespace krn
