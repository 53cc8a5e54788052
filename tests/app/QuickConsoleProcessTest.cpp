// The quick console driven from outside as the screenshot options drive it: keys typed into its
// window half a second apart, against the simulator on a pseudo-terminal whose trainer the test
// holds.
#include "ConsoleProcess.h"
#include "core/TextEncoding.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace krn {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// krn-furnace-sim with its trainer's input in the test's hands and all it says in a file.
class TrainedSimulator {
public:
    TrainedSimulator(const QStringList& options, fs::path said)
        : m_said(std::move(said)) {
        m_process.setStandardErrorFile(QString::fromStdString(m_said.string()));
        m_process.start(KRN_FURNACE_SIM, options);
        if (!m_process.waitForStarted())
            return;
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(5000))
                return;
        m_port = m_process.readLine().trimmed().toStdString();
    }

    // The port's path; empty when the simulator did not start.
    const std::string& port() const { return m_port; }
    void command(const char* line) {
        m_process.write(QByteArray(line) + '\n');
        m_process.waitForBytesWritten(1000);
    }
    // Its log and its answers to the trainer's commands, in their order.
    std::string said() const { return test::bytesOf(m_said); }

private:
    QProcess m_process;
    fs::path m_said;
    std::string m_port;
};

// At two hundred times its speed the short firing takes some seven seconds; the finish before
// stand-by is held for one and a half, so that the console sees it.
const QStringList kFurnace{
    "--model", "24", "--speed", "200", "--standby-delay", "300", "--start-temperature", "440"};
// X chooses the first layer of the mass, A starts the firing, pauses it and resumes it, R asks
// for stand-by at its end; the last wait lets the firing end before the picture.
constexpr const char* kKeys = "X,A,wait:1000,A,wait:1000,A,R,wait:7000";

TEST(QuickConsoleProcess, keysStartPauseAndResumeAFiringAndLeaveTheFurnaceInStandByAtItsEnd) {
    const test::TempFolder folder;
    TrainedSimulator furnace(kFurnace, folder / "simulator.txt");
    ASSERT_FALSE(furnace.port().empty()) << furnace.said();
    const fs::path library = folder / "short_runs.krn";
    fs::copy_file(KRN_SHORT_RUNS_LIBRARY, library);
    const fs::path picture = folder / "quick.png";
    test::ConsoleProcess console(
        folder / "data", {"--port", furnace.port(), "--screenshot", picture.string(),
                          "--screenshot-window", "TQForm", "--screenshot-open", library.string(),
                          "--screenshot-select", "0", "--screenshot-keys", kKeys});
    ASSERT_GT(console.pid(), 0);

    // The trainer asks how the furnace is four times a second until the console has ended.
    std::optional<int> exit;
    test::waitUntil(
        [&] {
            furnace.command("status");
            exit = console.awaitExit(250ms);
            return exit.has_value();
        },
        25s);
    ASSERT_TRUE(exit) << "the console did not end";
    EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << *exit;
    EXPECT_TRUE(fs::is_regular_file(picture));
    const std::string log = encoding::fromUtf16LeBytes(test::logBytes(folder / "data"));
    EXPECT_NE(log.find(" Превью->Короткий->Обжиг "), std::string::npos) << log;
    EXPECT_NE(log.find("Программа завершена"), std::string::npos) << log;
    // The end is logged once, and stand-by once: the console does not take it back while the
    // report question waits.
    EXPECT_EQ(log.find(" Печь завершила программу."), std::string::npos) << log;
    const std::size_t standBy = log.find(" - Ночной режим\n");
    EXPECT_NE(standBy, std::string::npos) << log;
    EXPECT_EQ(log.rfind(" - Ночной режим"), standBy) << log;

    // The furnace ran the program, paused, ran on, armed stand-by and is in stand-by now.
    furnace.command("status");
    const std::vector<std::string> expected{"mode 32 (program) error 0 |",
                                            "mode 32 (program) error 0 paused |",
                                            "mode 32 (program) error 0 |",
                                            "\nstandby armed",
                                            "mode 30 -> 34 (stand-by): stand-by after the end",
                                            "mode 34 (stand-by) error 0 |"};
    ASSERT_TRUE(test::waitUntil([&] { return furnace.said().ends_with(" plugged\n"); }, 2s));
    const std::string said = furnace.said();
    std::size_t at = 0;
    for (const std::string& text : expected) {
        at = said.find(text, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << text << "\n" << said;
    }
    EXPECT_EQ(said.rfind("mode "), said.rfind("mode 34 (stand-by) error 0 |"));
}

} // namespace
} // namespace krn
