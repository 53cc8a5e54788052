/*
 * Checks that a program transfer from the furnace to the simulated controller recovers from a
 * refused record and, on the newer transfer, from a name chunk that is asked for again. Each case
 * builds a fresh rig whose controller reports the case's model code, so one test body covers both
 * transfers. The test fills a library of two masses, with two layers and one, arms the faults and
 * clicks send. It then ticks until the transfer ends and checks the used-up faults, the log lines
 * and the stored library.
 */
#include "support/FurnaceSimRig.h"
#include "support/TransferTestFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

struct FaultyTransferCase {
    const char* name;
    std::uint8_t model;
    std::uint32_t repeatedChunk; // 0: none; only the newer transfer sends chunks
};

// The real furnace sends a small library to the simulated controller, which refuses the second
// record once and, on the newer transfer, asks for one name chunk again.
class TransferFaultsScenarioTest : public ::testing::TestWithParam<FaultyTransferCase> {
protected:
    // Starts from the unpaced simulator settings and changes only the model code, which is what
    // tells the two cases below apart.
    static sim::SimulatorConfig controllerOfModel(std::uint8_t model) {
        sim::SimulatorConfig config = test::unpacedSimulator();
        config.identity.modelCode = model;
        return config;
    }

    // The transfer's lines of the log, oldest first, without their time of day.
    std::vector<std::string> transferLines() const {
        std::vector<std::string> lines;
        // Walking the log from its end gives the oldest-first order the expected list uses. The
        // filter text matches both 'Программа' and 'программы', so every start, success and error
        // line is kept, and substr drops the eight-character time so each kept line begins with
        // its space.
        for (auto line = rig.log.lines().rbegin(); line != rig.log.lines().rend(); ++line)
            if (line->find("рограмм") != std::string::npos)
                lines.push_back(line->substr(kTimeOfDayLength));
        return lines;
    }

    // Every layer of the library is in the controller under the program number the transfer
    // gave it, with its record, and under the name of its mass.
    void expectControllerHoldsTheLibrary() const {
        const sim::StoredLibrary& stored = rig.simulator.library();
        // Sizes are asserted before the loops index the stored vectors, so a short list stops the
        // check instead of reading past its end.
        ASSERT_EQ(std::ssize(stored.masses), rig.library.massCount());
        for (int mass = 0; mass < rig.library.massCount(); ++mass) {
            const sim::StoredMass& storedMass = stored.masses[static_cast<std::size_t>(mass)];
            EXPECT_EQ(storedMass.name, rig.library.massName(mass));
            ASSERT_EQ(std::ssize(storedMass.layers), rig.library.layerCount(mass));
            for (int layer = 0; layer < rig.library.layerCount(mass); ++layer) {
                const int row = rig.library.rowOf(mass, layer);
                const sim::StoredLayer& storedLayer =
                    storedMass.layers[static_cast<std::size_t>(layer)];
                EXPECT_EQ(storedLayer.name, rig.library.layerNameOf(row));
                EXPECT_EQ(storedLayer.number, rig.library.params(row).number);
                // Records are keyed by program number, so the record is reached through the number
                // the controller stored for this layer.
                const auto record = stored.records.find(storedLayer.number);
                ASSERT_NE(record, stored.records.end()) << "row " << row;
                const ProgParam::Block block = rig.library.params(row).toBlock();
                // std::equal with three iterators compares the block with the first block-size
                // bytes of the stored record.
                EXPECT_TRUE(std::equal(block.begin(), block.end(), record->second.begin()))
                    << "row " << row;
            }
        }
    }

    static constexpr std::size_t kTimeOfDayLength = 8; // "hh:mm:ss"

    test::FurnaceSimRig rig{controllerOfModel(GetParam().model)};
};

TEST_P(TransferFaultsScenarioTest, aRefusedRecordAndARepeatedChunkAreSentAgainAndAllArrives) {
    rig.startUp();
    rig.ticks(2);
    test::fillLibrary(rig.library, {2, 1});
    sim::NamedFaults& faults = rig.simulator.namedFaults();
    // Program 2 is the one the log expects to fail once and then be started again.
    faults.refuseRecord(2);
    if (GetParam().repeatedChunk != 0)
        faults.repeatChunk(GetParam().repeatedChunk);

    rig.furnace.btnSendClick();
    ASSERT_TRUE(rig.furnace.programming().transferRunning());
    // The hundred-tick cap ends the loop even if the transfer never stops; the check right after
    // it then fails.
    for (int tick = 0; tick < 100 && rig.furnace.programming().transferRunning(); ++tick)
        rig.ticks(1);

    EXPECT_FALSE(rig.furnace.programming().transferRunning());
    EXPECT_TRUE(rig.furnace.sendEnabled());
    // both faults struck
    EXPECT_TRUE(faults.refusedRecords().empty());
    EXPECT_TRUE(faults.repeatedChunks().empty());
    // Both cases expect the same lines, so a repeated chunk adds no line of its own. Only the
    // refused record adds an error and a second start of program 2.
    EXPECT_EQ(transferLines(), (std::vector<std::string>{
                                   " Начало передачи программы №1",
                                   " Программа №1 успешно передана.",
                                   " Начало передачи программы №2",
                                   " Ошибка: повтор передачи программы №2",
                                   " Начало передачи программы №2",
                                   " Программа №2 успешно передана.",
                                   " Начало передачи программы №3",
                                   " Программа №3 успешно передана.",
                                   " Все программы успешно переданы.",
                               }));
    expectControllerHoldsTheLibrary();
}

// The older case uses model 13 with no chunk fault, and the newer one uses model 23 and repeats
// chunk 2. Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(Generations, TransferFaultsScenarioTest,
                         ::testing::Values(FaultyTransferCase{"older", 13, 0},
                                           FaultyTransferCase{"newer", 23, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace krn
