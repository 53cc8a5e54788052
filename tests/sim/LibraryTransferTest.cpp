/*
 * Exercises the two ways the console loads a library of masses, layer names and firing records
 * into the simulated controller. The older transfer writes a mass-name block and a layer-name
 * block into addressed memory in 20-byte pieces, then sends records. The newer one sends 66-byte
 * chunks through the mass-chunk and layer-chunk commands: one block for the mass names, one per
 * mass for its layers, and an empty closing block. Both leave a StoredLibrary in sim.library()
 * whose layers carry program numbers, 11 per mass. The tests check those numbers, the records
 * keyed by them, and the named faults that refuse a record or ask for a chunk again.
 */
#include "SimHarness.h"
#include "sim/ControllerProtocol.h"
#include "sim/LibraryStore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace krn::sim::test {
namespace {

// Each name takes 19 bytes, so ten slots make a 190-byte name list.
constexpr std::size_t kSlot = 19;

struct Mass {
    std::string name;
    std::vector<std::string> layers;
};

// Names in 19-byte NUL-padded slots.
Bytes slots(const std::vector<std::string>& names) {
    // Each name is copied to the front of a zeroed slot; an empty name list gives an empty block.
    Bytes block;
    for (const std::string& name : names) {
        Bytes s(kSlot, 0);
        std::copy(name.begin(), name.end(), s.begin());
        block.insert(block.end(), s.begin(), s.end());
    }
    return block;
}

// Puts firstValue little-endian in bytes 0-1 and the program number in byte 41, leaving the rest
// zero. For 1200, bytes 0 and 1 are 0xB0 and 0x04.
LayerRecord firingRecord(std::uint8_t number, std::uint16_t firstValue) {
    LayerRecord record{};
    record[0] = static_cast<std::uint8_t>(firstValue & 0xFF);
    record[1] = static_cast<std::uint8_t>(firstValue >> 8);
    record[41] = number;
    return record;
}

// The console's side of the older transfer: name blocks written to addresses in 20-byte pieces.
void writeBlock(SimHarness& harness, std::uint8_t code, std::uint16_t address, const Bytes& block) {
    // Each piece carries its own little-endian start address before up to 20 data bytes. For the
    // mass block at 5800 the pieces start at 5800, 5820 and so on, with the last one shorter.
    for (std::size_t sent = 0; sent < block.size(); sent += 20) {
        const auto at = static_cast<std::uint16_t>(address + sent);
        Bytes payload{static_cast<std::uint8_t>(at & 0xFF), static_cast<std::uint8_t>(at >> 8)};
        const std::size_t n = std::min<std::size_t>(20, block.size() - sent);
        payload.insert(payload.end(), block.begin() + static_cast<std::ptrdiff_t>(sent),
                       block.begin() + static_cast<std::ptrdiff_t>(sent + n));
        // Every piece must be acknowledged, so a refused write fails the test at that piece.
        ASSERT_EQ(harness.ask(code, payload), Bytes{LibraryStore::kOldAck});
    }
}

void sendOldTransfer(SimHarness& harness, const std::vector<Mass>& masses) {
    std::vector<std::string> names;
    for (const Mass& m : masses)
        names.push_back(m.name);
    Bytes massBlock = slots(names);
    // The end byte is added only when all ten slots are used, which fills 191 bytes. 5800 + 191 =
    // 5991, where the layer block starts.
    if (names.size() == 10)
        massBlock.push_back(1);
    // Each mass gets a 210-byte section: its layer slots, an end byte, then zeros.
    Bytes layerBlock(masses.size() * 210, 0);
    for (std::size_t i = 0; i < masses.size(); ++i) {
        Bytes section = slots(masses[i].layers);
        section.push_back(1);
        std::copy(section.begin(), section.end(), layerBlock.begin() + static_cast<long>(i * 210));
    }
    writeBlock(harness, command::kOldMassBlock, 5800, massBlock);
    writeBlock(harness, command::kOldLayerBlock, 5991, layerBlock);
}

// The console's side of the newer transfer: 66-byte chunks until the controller says 1, a
// chunk again when it says 3.
std::vector<std::uint8_t> sendChunks(SimHarness& harness, std::uint8_t code, Bytes block) {
    std::vector<std::uint8_t> answers;
    // The 10-answer limit stops the loop if the controller never answers complete. Once the block
    // runs out, an empty chunk is sent.
    for (std::size_t sent = 0; answers.size() < 10;) {
        Bytes chunk;
        if (sent < block.size()) {
            chunk.assign(block.begin() + static_cast<long>(sent),
                         block.begin() + static_cast<long>(std::min(sent + 66, block.size())));
            // A short final piece is padded with zeros to 66 bytes.
            chunk.resize(66, 0);
        }
        answers.push_back(harness.ask(code, chunk).at(0));
        if (answers.back() == LibraryStore::kChunkComplete)
            break;
        // On a repeat answer the offset stays, so the same chunk is sent again.
        if (answers.back() != LibraryStore::kChunkRepeat)
            sent += 66;
    }
    return answers;
}

// The newer transfer's name blocks: the mass names, each mass's layer names and the empty
// block after the last. Returns every answer in order.
std::vector<std::uint8_t> sendNewNames(SimHarness& harness, const std::vector<Mass>& masses) {
    std::vector<std::string> names;
    for (const Mass& m : masses)
        names.push_back(m.name);
    Bytes massBlock = slots(names);
    // In the newer transfer the mass block always ends with the end byte. Four masses make 4 * 19
    // + 1 = 77 bytes, which is two chunks.
    massBlock.push_back(1);
    std::vector<std::uint8_t> answers = sendChunks(harness, command::kMassChunk, massBlock);
    // The loop runs one past the last mass to send the empty closing block, which holds only the
    // end byte.
    for (std::size_t i = 0; i <= masses.size(); ++i) {
        Bytes layerBlock = i < masses.size() ? slots(masses[i].layers) : Bytes{};
        layerBlock.push_back(1);
        const auto blockAnswers = sendChunks(harness, command::kLayerChunk, layerBlock);
        answers.insert(answers.end(), blockAnswers.begin(), blockAnswers.end());
    }
    return answers;
}

void sendNewTransfer(SimHarness& harness, const std::vector<Mass>& masses) {
    const auto answers = sendNewNames(harness, masses);
    // One complete answer is expected per mass-name block, per layer block and for the closing
    // block, which makes masses + 2.
    ASSERT_EQ(std::count(answers.begin(), answers.end(), LibraryStore::kChunkComplete),
              std::ssize(masses) + 2);
}

// Pairs each stored layer's name with its program number for comparison.
std::vector<std::pair<std::string, int>> layersOf(const StoredMass& mass) {
    std::vector<std::pair<std::string, int>> out;
    for (const StoredLayer& layer : mass.layers)
        out.emplace_back(layer.name, layer.number);
    return out;
}

// Four masses: the mass names take two chunks, each mass's layer names one.
const std::vector<Mass> kFourMasses{
    {"Alpha", {"A1", "A2"}}, {"Beta", {}}, {"Gamma", {"G1"}}, {"Delta", {"D1", "D2", "D3"}}};

// In the newer transfer numbers start at 0 with 11 per mass, so mass 3's first layer is 3 * 11 =
// 33.
void expectFourMasses(const StoredLibrary& library) {
    ASSERT_EQ(library.masses.size(), 4u);
    EXPECT_EQ(library.masses[1].name, "Beta");
    EXPECT_TRUE(library.masses[1].layers.empty());
    EXPECT_EQ(layersOf(library.masses[0]),
              (std::vector<std::pair<std::string, int>>{{"A1", 0}, {"A2", 1}}));
    EXPECT_EQ(layersOf(library.masses[3]),
              (std::vector<std::pair<std::string, int>>{{"D1", 33}, {"D2", 34}, {"D3", 35}}));
}

TEST(OldTransfer, keepsMassesLayersWithTheirNumbersAndRecords) {
    SimHarness harness;
    sendOldTransfer(harness, {{"Dentin", {"Opaque", "Body"}}, {"Glaze", {"Final"}}});
    // Records for programs 1, 2 and 12, with first values 100, 200 and 1200.
    for (int number : {1, 2, 12}) {
        const LayerRecord record = firingRecord(static_cast<std::uint8_t>(number),
                                                static_cast<std::uint16_t>(number * 100));
        EXPECT_EQ(harness.ask(command::kOldLayerRecord, Bytes(record.begin(), record.end())),
                  Bytes{LibraryStore::kOldAck});
    }
    // A 41-byte payload is refused.
    EXPECT_EQ(harness.ask(command::kOldLayerRecord, Bytes(41, 0)),
              Bytes{LibraryStore::kOldRefusal});

    const StoredLibrary& library = harness.sim.library();
    ASSERT_EQ(library.masses.size(), 2u);
    EXPECT_EQ(library.masses[0].name, "Dentin");
    // Older numbering starts at 1 with 11 per mass: Dentin's layers are 1 and 2, and Glaze's first
    // is 1 + 11 = 12.
    EXPECT_EQ(layersOf(library.masses[0]),
              (std::vector<std::pair<std::string, int>>{{"Opaque", 1}, {"Body", 2}}));
    EXPECT_EQ(layersOf(library.masses[1]),
              (std::vector<std::pair<std::string, int>>{{"Final", 12}}));
    ASSERT_EQ(library.records.size(), 3u);
    // Records are keyed by program number; record 12 keeps its first byte, 1200 & 0xFF.
    EXPECT_EQ(library.records.at(12)[0], 1200 & 0xFF);
}

TEST(OldTransfer, tenMassesAndTheEndByteFillTheBlock) {
    SimHarness harness;
    std::vector<Mass> masses;
    for (int i = 0; i < 10; ++i)
        masses.push_back({"M" + std::to_string(i), {"L"}});
    sendOldTransfer(harness, masses);
    ASSERT_EQ(harness.sim.library().masses.size(), 10u);
    // Mass 9's first layer is 1 + 9 * 11 = 100.
    EXPECT_EQ(harness.sim.library().masses[9].layers.at(0).number, 100);
}

TEST(OldTransfer, aWriteOutsideTheMemoryIsRefused) {
    SimHarness harness;
    // A write to address 0x1FF0 (8176) with 17 data bytes is refused, and so is a one-byte payload
    // too short to hold an address.
    EXPECT_EQ(harness.ask(command::kOldMassBlock,
                          {0xF0, 0x1F, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
              Bytes{LibraryStore::kOldRefusal});
    EXPECT_EQ(harness.ask(command::kOldMassBlock, {0x00}), Bytes{LibraryStore::kOldRefusal});
}

TEST(NewTransfer, fourMassesGoInTwoChunksAndEachMassGetsItsLayerBlock) {
    SimHarness harness;
    // The answers are 0 then 1 for the two mass chunks, then 1 for each of the four layer blocks
    // and for the empty closing block.
    EXPECT_EQ(sendNewNames(harness, kFourMasses), (std::vector<std::uint8_t>{0, 1, 1, 1, 1, 1, 1}));
    const LayerRecord record = firingRecord(34, 777);
    // A 43-byte payload is refused with 0.
    EXPECT_EQ(harness.ask(command::kLayerRecord, Bytes(record.begin(), record.end())), Bytes{1});
    EXPECT_EQ(harness.ask(command::kLayerRecord, Bytes(43, 0)), Bytes{0});

    expectFourMasses(harness.sim.library());
    EXPECT_EQ(harness.sim.library().records.at(34)[0], 777 & 0xFF);
}

TEST(NewTransfer, aDamagedChunkIsAskedForAgain) {
    SimHarness harness;
    // A 65-byte chunk gets the repeat answer. The proper 66-byte chunk holds the whole block with
    // its end byte, so it completes at once.
    EXPECT_EQ(harness.ask(command::kMassChunk, Bytes(65, 'x')), Bytes{LibraryStore::kChunkRepeat});
    Bytes block = slots({"Only"});
    block.push_back(1);
    block.resize(66, 0);
    EXPECT_EQ(harness.ask(command::kMassChunk, block), Bytes{LibraryStore::kChunkComplete});
    ASSERT_EQ(harness.sim.library().masses.size(), 1u);
}

TEST(NewTransfer, aSecondTransferReplacesTheLibrary) {
    SimHarness harness;
    // The record for program 0 is stored, and the second transfer then drops it along with the old
    // masses.
    sendNewTransfer(harness, {{"Old", {"L"}}});
    const LayerRecord record = firingRecord(0, 500);
    harness.ask(command::kLayerRecord, Bytes(record.begin(), record.end()));
    sendNewTransfer(harness, {{"New1", {}}, {"New2", {"X"}}});
    const StoredLibrary& library = harness.sim.library();
    ASSERT_EQ(library.masses.size(), 2u);
    EXPECT_EQ(library.masses[0].name, "New1");
    // New2 is the second mass, so its layer X is number 11.
    EXPECT_EQ(layersOf(library.masses[1]), (std::vector<std::pair<std::string, int>>{{"X", 11}}));
    EXPECT_TRUE(library.records.empty());
}

// The two transfers as far as their records go.
struct RecordTransfer {
    const char* name;
    // Either sendOldTransfer or sendNewTransfer, so the same tests run on both transfers.
    void (*sendNames)(SimHarness&, const std::vector<Mass>&);
    std::uint8_t recordCommand;
    std::uint8_t accepted;
    std::uint8_t refused;
    std::uint8_t firstNumber; // the program number of the first mass's first layer
};

// Lets gtest print a parameter by its transfer name in failure messages.
void PrintTo(const RecordTransfer& transfer, std::ostream* out) {
    *out << transfer.name << " transfer";
}

class NamedRecordRefusal : public ::testing::TestWithParam<RecordTransfer> {
protected:
    // Sends the record of the first mass's layer `layer` (from 0); returns the answer.
    std::uint8_t sendRecord(int layer) {
        // The record's number is firstNumber plus the layer index, and its first value is 100 plus
        // that index.
        const RecordTransfer& t = GetParam();
        const LayerRecord record =
            firingRecord(programNumber(layer), static_cast<std::uint16_t>(100 + layer));
        return harness.ask(t.recordCommand, Bytes(record.begin(), record.end())).at(0);
    }

    bool stored(int layer) const {
        return harness.sim.library().records.contains(programNumber(layer));
    }

    static std::uint8_t programNumber(int layer) {
        return static_cast<std::uint8_t>(GetParam().firstNumber + layer);
    }

    SimHarness harness;
};

TEST_P(NamedRecordRefusal, recordKIsRefusedOnceNotStoredAndTakenWhenSentAgain) {
    const RecordTransfer& t = GetParam();
    // Armed before the names: in the newer transfer the chunks must not use it up.
    harness.sim.namedFaults().refuseRecord(2);
    t.sendNames(harness, {{"Dentin", {"A", "B", "C"}}});
    // With refuseRecord(2), the second record sent is refused once. It is not stored, its resend
    // is accepted, and the refusal list is empty afterwards.
    EXPECT_EQ(sendRecord(0), t.accepted);
    EXPECT_EQ(sendRecord(1), t.refused);
    EXPECT_FALSE(stored(1));
    EXPECT_EQ(sendRecord(1), t.accepted);
    EXPECT_EQ(sendRecord(2), t.accepted);
    EXPECT_TRUE(stored(1));
    EXPECT_EQ(harness.sim.library().records.size(), 3u);
    EXPECT_TRUE(harness.sim.namedFaults().refusedRecords().empty());
}

TEST_P(NamedRecordRefusal, recordsCountFromOneInEachTransfer) {
    const RecordTransfer& t = GetParam();
    t.sendNames(harness, {{"First", {"A", "B"}}});
    EXPECT_EQ(sendRecord(0), t.accepted);
    EXPECT_EQ(sendRecord(1), t.accepted);
    // Two records have already gone in with the first transfer. Refusing record 2 still hits the
    // second record of the new transfer, so the count starts again with each transfer.
    harness.sim.namedFaults().refuseRecord(2);
    t.sendNames(harness, {{"Second", {"A", "B"}}});
    EXPECT_EQ(sendRecord(0), t.accepted);
    EXPECT_EQ(sendRecord(1), t.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, NamedRecordRefusal,
    ::testing::Values(RecordTransfer{"older", sendOldTransfer, command::kOldLayerRecord,
                                     LibraryStore::kOldAck, LibraryStore::kOldRefusal, 1},
                      RecordTransfer{"newer", sendNewTransfer, command::kLayerRecord,
                                     LibraryStore::kChunkComplete, LibraryStore::kChunkMore, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NamedChunkRepeat, chunkKOfTheNameBlocksIsAskedForAgainOnceAndTheLibraryComesWhole) {
    struct Case {
        std::uint32_t chunk;
        std::vector<std::uint8_t> answers;
    };
    // Unfaulted the answers are 0, 1 for the mass names, then 1 for each layer-name block.
    for (const Case& c : {Case{1, {3, 0, 1, 1, 1, 1, 1, 1}}, Case{2, {0, 3, 1, 1, 1, 1, 1, 1}},
                          Case{3, {0, 1, 3, 1, 1, 1, 1, 1}}, Case{7, {0, 1, 1, 1, 1, 1, 3, 1}}}) {
        SCOPED_TRACE(c.chunk);
        SimHarness harness;
        // Chunks are counted across both mass and layer commands. With four masses, chunks 1-2 are
        // the mass names, 3-6 the layer blocks and 7 the empty closing block. The repeated chunk
        // answers 3, and its resend then gets the usual answer.
        harness.sim.namedFaults().repeatChunk(c.chunk);
        EXPECT_EQ(sendNewNames(harness, kFourMasses), c.answers);
        expectFourMasses(harness.sim.library());
        // The fault is spent after one repeat.
        EXPECT_TRUE(harness.sim.namedFaults().repeatedChunks().empty());
    }
}

TEST(NamedChunkRepeat, chunksCountFromOneInEachTransfer) {
    SimHarness harness;
    sendNewTransfer(harness, {{"First", {"A"}}});
    harness.sim.namedFaults().repeatChunk(2);
    // One mass makes a 20-byte mass block, a single chunk, so chunk 2 is the first layer block.
    // The answers are 1, then 3 and 1 for that block, then 1 for the closing block.
    EXPECT_EQ(sendNewNames(harness, {{"Second", {"B"}}}), (std::vector<std::uint8_t>{1, 3, 1, 1}));
}

TEST(PanelStart, runsAStoredFiringRecordAndRefusesAnUnknownNumber) {
    SimHarness harness;
    sendNewTransfer(harness, {{"Dentin", {"Body"}}});
    // P0..P19: pre-drying 450 for a minute, table 0/100, heating to 600 at 100, hold 30 s,
    // cooling to 590, opening at 580.
    const std::vector<std::uint16_t> p{450, 1,   0,  0,   500, 0, 100, 0, 550, 0,
                                       600, 100, 30, 590, 0,   0, 580, 0, 0,   0};
    LayerRecord record{};
    // Each of the 20 values goes little-endian into bytes 2i and 2i+1.
    for (std::size_t i = 0; i < p.size(); ++i) {
        record[2 * i] = static_cast<std::uint8_t>(p[i] & 0xFF);
        record[2 * i + 1] = static_cast<std::uint8_t>(p[i] >> 8);
    }
    harness.ask(command::kLayerRecord, Bytes(record.begin(), record.end()));

    // No record 5 was loaded, so that start is refused. Body is program 0, so it starts.
    EXPECT_FALSE(harness.sim.startFromPanel(std::uint8_t{5}));
    EXPECT_TRUE(harness.sim.startFromPanel(std::uint8_t{0}));
    // Mode byte 0 reads 32 once the panel start succeeds.
    EXPECT_EQ(harness.ask(command::kReadMode).at(0), 32);
    ASSERT_TRUE(harness.runUntil([](const SimSnapshot& s) { return s.zone == 3; }, 30min));
    // Once zone 3 is reached, bytes 2-3 of the zone-time reply hold 450.
    EXPECT_EQ(u16At(harness.ask(command::kReadZoneTime), 2), 450);
    ASSERT_TRUE(harness.runUntil(
        [](const SimSnapshot& s) { return s.mode == ControllerMode::Finish; }, 2h));
    // The finished run ends in zone 19.
    EXPECT_EQ(harness.sim.snapshot().zone, 19);
}

} // namespace
} // namespace krn::sim::test
