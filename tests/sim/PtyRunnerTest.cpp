/*
 * Starts the simulator as a separate process and checks it from outside. The simulator prints the
 * path of its port as the first line on standard output, points an optional --link symlink at that
 * port, answers an identify frame written to the link, and ends with status 0 and the link removed
 * on SIGTERM or SIGINT, or once the parent it was named with is no longer its parent. SimProcess
 * owns the child and the read end of its output pipe. The tests observe the child only through
 * firstLine, stopWith and awaitExit.
 */
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so the child inherits the test's environment unchanged.
extern char** environ;

namespace krn::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The simulator executable, started with a pipe on its standard output and nothing on its
// standard input.
class SimProcess {
public:
    // The file actions take effect only in the child: its standard output becomes the pipe's write
    // end, it drops the read end, and standard input and error go to /dev/null. argv points into
    // the strings of args, so args must live until posix_spawn returns. When the spawn fails,
    // m_pid is set to -1, so started() reports false.
    explicit SimProcess(const std::vector<std::string>& options) {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{KRN_FURNACE_SIM_PATH};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its write end. Once the child exits, the pipe then reads end-of-file
        // and firstLine returns at once instead of waiting out its limit.
        close(out[1]);
        m_out = out[0];
    }

    // awaitExit sets m_pid to -1 after reaping the child, so this kills and waits only for a child
    // that is still running.
    ~SimProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
    }

    // The first line on standard output, waiting up to `limit`.
    std::optional<std::string> firstLine(std::chrono::milliseconds limit) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + limit;
        // Each poll waits at most 50 ms, so the deadline is checked at least that often even when
        // the child writes nothing.
        while (std::chrono::steady_clock::now() < end) {
            pollfd fd{m_out, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0)
                continue;
            char c = 0;
            // End-of-file or a read error means no complete line can come. A partial line without
            // its newline is discarded.
            if (read(m_out, &c, 1) != 1)
                return std::nullopt;
            if (c == '\n')
                return line;
            line += c;
        }
        return std::nullopt;
    }

    // Sends `signal` and returns the exit status, or -1 when it did not end in time.
    int stopWith(int signal) {
        kill(m_pid, signal);
        return awaitExit();
    }

    int awaitExit() {
        // 200 tries with 10 ms apart give the child about two seconds to end before -1 is
        // returned.
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                // A death by signal maps to 128 plus the signal number, so a clean exit from a
                // signal handler reads 0, while being killed by SIGTERM would read 143.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            usleep(10'000);
        }
        return -1;
    }

    bool started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "krn-sim-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside pattern's own buffer, so pattern then holds the created
    // folder's path. On failure the empty path makes the callers' ASSERT_FALSE stop the test.
    return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path{};
}

// Writes one identify frame to the port and decodes the reply.
std::optional<LinkFrame> identifyOver(const std::string& port) {
    // O_NOCTTY keeps the port from becoming the test process's controlling terminal.
    const int fd = open(port.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    LinkFrame identify;
    identify.command = 1;
    const auto bytes = encodeFrame(identify);
    std::optional<LinkFrame> reply;
    if (write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
        FrameReceiver receiver;
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (!reply && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            std::uint8_t byte = 0;
            // The bytes are fed one at a time until feed reports a complete frame. Reading stops
            // at the first decoded frame or after two seconds.
            if (poll(&p, 1, 50) > 0 && read(fd, &byte, 1) == 1 && receiver.feed(byte))
                reply = receiver.frame();
        }
    }
    close(fd);
    return reply;
}

TEST(PtyRunner, answersIdentifyOnItsPortAndLeavesCleanlyOnTerm) {
    const fs::path folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    const fs::path link = folder / "furnace";
    SimProcess sim({"--link", link.string(), "--serial", "123456"});
    ASSERT_TRUE(sim.started());
    const auto port = sim.firstLine(5s);
    ASSERT_TRUE(port.has_value());
    // The link must point exactly at the path the simulator printed.
    EXPECT_EQ(fs::read_symlink(link), fs::path(*port));

    const auto reply = identifyOver(link.string());
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->command, 1);
    ASSERT_EQ(reply->length, 10);
    EXPECT_EQ(reply->data[0], 23);
    // The serial is spread low byte first over data[6..8]: 123456 is 0x01E240, so the bytes are
    // 0x40, 0xE2, 0x01.
    EXPECT_EQ(reply->data[6] | (reply->data[7] << 8) | (reply->data[8] << 16), 123456);

    // A status of 0 shows the simulator caught SIGTERM and exited itself rather than being killed.
    // The missing link afterwards shows it cleaned up before exiting.
    EXPECT_EQ(sim.stopWith(SIGTERM), 0);
    EXPECT_FALSE(fs::is_symlink(link));
    fs::remove_all(folder);
}

TEST(PtyRunner, interruptEndsItToo) {
    // Without --link the simulator still prints its port line, which is the sign it is ready for
    // the signal.
    SimProcess sim({});
    ASSERT_TRUE(sim.firstLine(5s).has_value());
    EXPECT_EQ(sim.stopWith(SIGINT), 0);
}

// An orphan is adopted by another process: a parent other than the named one means the named one
// is gone, and the simulator ends as cleanly as on a signal.
TEST(PtyRunner, endsByItselfOnceItsNamedParentIsNotItsParent) {
    const fs::path folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    const fs::path link = folder / "furnace";
    // Naming this test process, which really is the child's parent, keeps the simulator serving
    // until it is signalled.
    SimProcess served({"--link", link.string(), "--parent-pid", std::to_string(getpid())});
    ASSERT_TRUE(served.firstLine(5s).has_value());
    EXPECT_TRUE(identifyOver(link.string()).has_value());
    EXPECT_EQ(served.stopWith(SIGTERM), 0);

    // The link path is reused; the first simulator removed its link when it ended on SIGTERM.
    const pid_t other = getppid(); // alive, and not the simulator's parent
    SimProcess orphan({"--link", link.string(), "--parent-pid", std::to_string(other)});
    ASSERT_TRUE(orphan.started());
    // No signal is sent here, so an exit status of 0 within awaitExit's two seconds comes from the
    // simulator's own parent check.
    EXPECT_EQ(orphan.awaitExit(), 0);
    EXPECT_FALSE(fs::is_symlink(link));
    fs::remove_all(folder);
}

TEST(PtyRunner, refusesToReplaceAFileThatIsNotALink) {
    const fs::path folder = freshFolder();
    ASSERT_FALSE(folder.empty());
    const fs::path taken = folder / "notes.txt";
    // The temporary ofstream is flushed and closed at the end of this statement, before the
    // simulator is started.
    std::ofstream(taken) << "keep me";
    SimProcess sim({"--link", taken.string()});
    ASSERT_TRUE(sim.started());
    // Exit status 1, with the file's text unchanged, shows the simulator refused to replace a
    // regular file with its link.
    EXPECT_EQ(sim.awaitExit(), 1);
    std::ifstream kept(taken);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "keep me");
    fs::remove_all(folder);
}

} // namespace
} // namespace krn::sim
