#pragma once

// krn-console as a process of its own, on the offscreen platform with its own data folder, and
// what it leaves behind.
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace krn::test {

// What /proc says of a process: its parent, its state letter and its name.
struct ProcessInfo {
    pid_t parent = 0;
    char state = '?';
    std::string name;
};

inline std::optional<ProcessInfo> processInfo(pid_t pid) {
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
inline bool hasEnded(pid_t pid) {
    const auto info = processInfo(pid);
    return !info || info->state == 'Z';
}

inline std::optional<pid_t> childNamed(pid_t parent, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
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
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// krn-console on the offscreen platform with its own data folder and the options given (by
// default --simulate, which makes it start the simulator as its child).
class ConsoleProcess {
public:
    explicit ConsoleProcess(const std::filesystem::path& dataDir,
                            const std::vector<std::string>& options = {"--simulate"}) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{KRN_CONSOLE, "--data-dir", dataDir.string()};
        args.insert(args.end(), options.begin(), options.end());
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
        using namespace std::chrono_literals;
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

// Every line of every day's log, as the bytes of its files.
inline std::string logBytes(const std::filesystem::path& dataDir) {
    std::string text;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "Logs", error))
        text += bytesOf(entry.path());
    return text;
}

} // namespace krn::test
