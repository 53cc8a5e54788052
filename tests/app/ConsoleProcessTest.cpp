// krn-console as a process with the simulator it starts: how the two end together.
#include "ConsoleProcess.h"

#include "core/TextEncoding.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::ConsoleProcess;
using test::hasEnded;
using test::waitUntil;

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
    EXPECT_TRUE(test::logBytes(folder.path()).ends_with(closing));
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
