/*
 * Sends the factory library through the session to a simulated controller for four model codes and
 * checks what the controller ends up storing. Each test loads the library, clicks send and runs
 * simulated time until the transfer stops. It then compares every stored mass, layer name, program
 * number and record with the library. Faults are injected through the line's intercept, which sees
 * each command frame: returning a byte answers the frame with it, and nullopt lets it through. The
 * cases cover a clean transfer, a refused record, a controller that falls silent, and, for model
 * 23, name chunks asked for again.
 */
#include "core/TextEncoding.h"
#include "programs/ProgramFile.h"
#include "support/TransferSimHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace krn {
namespace {

using test::SimulatorScenario;
using namespace std::chrono_literals;

// The controller keeps at most this many bytes of a name, counted after conversion to cp1251.
constexpr std::size_t kSlotText = 18;

void loadFactoryLibrary(ProgramLibrary& library) {
    // An ASSERT inside this helper returns only from the helper, so the calling test goes on with
    // whatever was loaded.
    const ProgramFileRead read = readProgramFile(KRN_FACTORY_LIBRARY);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    appendToLibrary(library, read.content);
    ASSERT_GT(library.massCount(), 10); // enough to show the older controllers' limit
}

std::string slotText(const std::string& utf8) {
    // Converting before cutting makes the limit count cp1251 bytes; substr keeps a shorter name
    // whole.
    return encoding::toCp1251(utf8).substr(0, kSlotText);
}

// The controller holds the first `masses` masses of the library with their layers' names,
// program numbers (from `firstNumber`) and records, and nothing else.
void expectControllerHolds(const SimulatorScenario& s, int masses, int firstNumber) {
    const sim::StoredLibrary& stored = s.simulator.library();
    ASSERT_EQ(std::ssize(stored.masses), masses);
    std::size_t layers = 0;
    for (int i = 0; i < masses; ++i) {
        const sim::StoredMass& mass = stored.masses[static_cast<std::size_t>(i)];
        EXPECT_EQ(mass.name, slotText(s.library.massName(i)));
        const ProgramLibrary::RowRange rows = s.library.rowsOf(i);
        ASSERT_EQ(std::ssize(mass.layers), rows.count) << "mass " << i;
        for (int k = 0; k < rows.count; ++k) {
            const int row = rows.first + k;
            const sim::StoredLayer& layer = mass.layers[static_cast<std::size_t>(k)];
            EXPECT_EQ(layer.name, slotText(s.library.layerNameOf(row)));
            // Each mass owns a run of eleven numbers. For example, mass 2, layer 1 gets 2*11+1+0 =
            // 23 when numbering starts at 0, and 24 when it starts at 1.
            EXPECT_EQ(layer.number, i * 11 + k + firstNumber);
            const auto record = stored.records.find(layer.number);
            ASSERT_NE(record, stored.records.end()) << "program " << int{layer.number};
            const ProgParam::Block block = s.library.params(row).toBlock();
            EXPECT_TRUE(std::equal(block.begin(), block.end(), record->second.begin()))
                << "program " << int{layer.number};
            // The library's own parameters must carry the same number, so the transfer writes the
            // numbers back into the library.
            EXPECT_EQ(s.library.params(row).number, layer.number);
            ++layers;
        }
    }
    // The total record count equal to the layers seen means no stray records beyond the expected
    // masses.
    EXPECT_EQ(stored.records.size(), layers);
}

struct TransferCase {
    std::uint8_t model;
    int masses;      // the masses the controller takes
    int firstNumber; // of its programs
};

class TransferSimulatorTest : public ::testing::TestWithParam<TransferCase> {};

TEST_P(TransferSimulatorTest, factoryLibraryArrivesWhole) {
    const TransferCase c = GetParam();
    SimulatorScenario s(c.model);
    loadFactoryLibrary(s.library);
    s.session.btnSendClick();
    ASSERT_TRUE(s.session.transferRunning());
    ASSERT_TRUE(s.runUntil([&] { return !s.session.transferRunning(); }, 120s));
    EXPECT_EQ(s.lastLogText(), " Все программы успешно переданы.");
    // The send button is disabled once when the transfer starts and enabled once when it ends,
    // with no flicker between.
    EXPECT_EQ(s.enabledChanges, (std::vector<bool>{false, true}));
    expectControllerHolds(s, c.masses, c.firstNumber);
}

TEST_P(TransferSimulatorTest, refusedRecordIsSentAgain) {
    const TransferCase c = GetParam();
    SimulatorScenario s(c.model);
    loadFactoryLibrary(s.library);
    // The third record does not reach the controller the first time, which refuses it.
    int records = 0;
    // Models below 15 send records with command 6, and a reply other than 0x55 counts as a
    // refusal. Newer models use command 112, where 0 is the refusal.
    const std::uint8_t recordCommand = c.model < 15 ? 6 : 112;
    const std::uint8_t refusal = c.model < 15 ? 0xAA : 0;
    std::vector<test::Bytes> sentRecords;
    s.line.intercept = [&](const LinkFrame& command) -> std::optional<std::uint8_t> {
        if (command.command != recordCommand)
            return std::nullopt;
        sentRecords.push_back(test::payloadOf(command));
        // The counter counts every record frame, resends included, so the refused third frame is
        // followed by its resend as the fourth; the test then expects those two payloads to be
        // equal.
        return ++records == 3 ? std::optional<std::uint8_t>(refusal) : std::nullopt;
    };
    s.session.btnSendClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.session.transferRunning(); }, 120s));
    ASSERT_GE(sentRecords.size(), 4u);
    EXPECT_EQ(sentRecords[2], sentRecords[3]);
    EXPECT_EQ(s.lastLogText(), " Все программы успешно переданы.");
    expectControllerHolds(s, c.masses, c.firstNumber);
}

TEST_P(TransferSimulatorTest, unansweredTransferEndsAndTheSendButtonComesBack) {
    const TransferCase c = GetParam();
    SimulatorScenario s(c.model);
    loadFactoryLibrary(s.library);
    int commands = 0;
    s.line.intercept = [&](const LinkFrame& command) -> std::optional<std::uint8_t> {
        // the controller falls silent in the middle of the layer names
        if (++commands == 30) {
            sim::FaultSettings faults;
            faults.silent = true;
            s.simulator.setFaults(faults);
        }
        (void)command;
        return std::nullopt;
    };
    s.session.btnSendClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.session.transferRunning(); }, 10s));
    EXPECT_EQ(s.lastLogText(), " Ошибка: пульт не отвечает.");
    EXPECT_TRUE(s.session.sendEnabled());
    EXPECT_EQ(s.enabledChanges, (std::vector<bool>{false, true}));
    // Thirty counted commands both before and after five more simulated seconds mean the session
    // sent nothing once it gave up.
    EXPECT_EQ(commands, 30);
    s.runFor(5s); // nothing more goes out
    EXPECT_EQ(commands, 30);

    // the controller answers again: the whole library goes through
    s.simulator.setFaults({});
    s.session.btnSendClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.session.transferRunning(); }, 120s));
    EXPECT_EQ(s.lastLogText(), " Все программы успешно переданы.");
    expectControllerHolds(s, c.masses, c.firstNumber);
}

// Models 13 and 14 take only 10 masses, numbered from 1, while models 16 and 23 take 14 masses,
// numbered from 0.
INSTANTIATE_TEST_SUITE_P(Models, TransferSimulatorTest,
                         ::testing::Values(TransferCase{13, 10, 1}, TransferCase{14, 10, 1},
                                           TransferCase{16, 14, 0}, TransferCase{23, 14, 0}),
                         [](const auto& param) {
                             return "model" + std::to_string(param.param.model);
                         });

TEST(TransferSimulatorChunkTest, chunkTheControllerDidNotTakeIsSentAgain) {
    SimulatorScenario s(23);
    loadFactoryLibrary(s.library);
    // Every seventh data chunk of the name blocks never reaches the controller, which asks for
    // it again.
    std::map<std::uint8_t, int> chunks;
    int repeats = 0;
    s.line.intercept = [&](const LinkFrame& command) -> std::optional<std::uint8_t> {
        if (command.command != 110 && command.command != 111)
            return std::nullopt;
        // Each command has its own counter, so the 2nd, 9th, 16th and later frames of 110 and of
        // 111 are answered with 3, which the newer block rule reads as a repeat. Frames without
        // data always pass.
        if (++chunks[command.command] % 7 != 2 || command.length == 0)
            return std::nullopt;
        ++repeats;
        return 3;
    };
    s.session.btnSendClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.session.transferRunning(); }, 120s));
    EXPECT_GT(repeats, 3);
    EXPECT_EQ(s.lastLogText(), " Все программы успешно переданы.");
    // Model 23 takes 14 masses numbered from 0, the same as in the parameterised cases.
    expectControllerHolds(s, 14, 0);
}

} // namespace
} // namespace krn
