/*
 * Drives the library send through the transfer session against a scripted controller and inspects
 * the frames it sent. The older transfer (model codes 13 and 14 here) sends mass names, layer
 * names and parameter records, each acknowledged with kAck, and every block chunk carries a
 * two-byte address. The newer one (15, 16 and 21 to 26 among those used) sends name blocks in
 * 66-byte chunks, each block closed by empty chunks until the controller answers 1, then records
 * answered with 1. Both number each layer they send from its mass and position and write the
 * number back into the library. Refusals, repeats, silence, supervision and button routing are
 * covered too.
 */
#include "link/programming/TransferBlocks.h"
#include "support/TransferTestFixture.h"

#include <gtest/gtest.h>
#include <numeric>

namespace krn {
namespace {

using test::Bytes;
using test::fillLibrary;
using test::framesOf;
using test::TransferTest;

constexpr std::uint8_t kAck = 0x55;

std::optional<std::uint8_t> alwaysAck(const LinkFrame&) {
    return kAck;
}

// A newer controller that has a block once the console sends an empty chunk, and takes every
// record.
std::optional<std::uint8_t> newController(const LinkFrame& frame) {
    // Records are always taken; a data chunk gets 0 to ask for more, and the empty chunk that ends
    // a block gets 1.
    if (frame.command == 112)
        return 1;
    return frame.length == 0 ? 1 : 0;
}

// The bytes of the older transfer's block chunks, without their addresses.
Bytes oldBlockBytes(const std::vector<LinkFrame>& frames) {
    // Each older block chunk begins with a two-byte little-endian address, so only data from byte
    // 2 up to length is payload.
    Bytes bytes;
    for (const LinkFrame& frame : frames)
        bytes.insert(bytes.end(), frame.data.begin() + 2, frame.data.begin() + frame.length);
    return bytes;
}

// The tests' sizes show 19 bytes a name plus one closing byte when closed: four names make 77
// bytes and ten make 191.
Bytes nameSlots(const std::vector<std::string>& names, bool closed) {
    return massNameBlock(names, closed);
}

std::vector<std::string> massNames(int count) {
    // These match the names fillLibrary gives the masses, in order.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("M" + std::to_string(i));
    return names;
}

class LibraryTransferTest : public TransferTest {
protected:
    // The newer transfer's name blocks as the controller received them: the data of the chunks
    // of each block up to the empty chunk it answered with 1.
    static std::vector<Bytes> chunkedBlocks(const std::vector<LinkFrame>& frames,
                                            std::uint8_t command) {
        // Starts with one open block; each empty chunk closes it and opens the next. The block
        // opened by the final empty chunk is dropped, together with any data sent after it.
        std::vector<Bytes> blocks(1);
        for (const LinkFrame& frame : framesOf(frames, command)) {
            if (frame.length == 0)
                blocks.emplace_back();
            else
                blocks.back().insert(blocks.back().end(), frame.data.begin(),
                                     frame.data.begin() + frame.length);
        }
        blocks.pop_back();
        return blocks;
    }

    static void expectBlock(const Bytes& received, const Bytes& block) {
        // What arrived must be whole 66-byte chunks: the block itself followed only by zero
        // filler.
        ASSERT_EQ(received.size() % 66, 0u);
        ASSERT_GE(received.size(), block.size());
        EXPECT_TRUE(std::equal(block.begin(), block.end(), received.begin()));
        EXPECT_TRUE(std::all_of(received.begin() + static_cast<std::ptrdiff_t>(block.size()),
                                received.end(), [](std::uint8_t b) { return b == 0; }));
    }

    std::vector<std::uint8_t> numbers() const {
        // The layer number each row holds after the transfer, in library order.
        std::vector<std::uint8_t> out;
        for (int row = 0; row < library.rowCount(); ++row)
            out.push_back(library.params(row).number);
        return out;
    }
};

TEST_F(LibraryTransferTest, olderTransferOfTwelveMassesSendsTenNamesAndTheClosingByte) {
    // Twelve masses of one layer each, of which the older transfer takes only the first ten.
    fillLibrary(library, std::vector<int>(12, 1));
    setModel(13);
    session.btnSendClick();
    EXPECT_FALSE(session.sendEnabled());
    const auto sent = run(alwaysAck);

    const auto massChunks = framesOf(sent, 9);
    // Ten names of 19 bytes plus the closing byte make 191. That is nine full 20-byte chunks at
    // 5800, 5820 and so on, then an 11-byte last one, each with its two address bytes.
    ASSERT_EQ(massChunks.size(), 10u); // 191 bytes in chunks of 20
    for (std::size_t i = 0; i < massChunks.size(); ++i) {
        EXPECT_EQ(massChunks[i].data[0] | (massChunks[i].data[1] << 8), 5800 + 20 * i);
        EXPECT_EQ(massChunks[i].length, i < 9 ? 22 : 13);
    }
    EXPECT_EQ(oldBlockBytes(massChunks), nameSlots(massNames(10), true));

    const auto layerChunks = framesOf(sent, 8);
    ASSERT_EQ(layerChunks.size(), 105u); // ten sections of 210 bytes
    // Layer names follow the mass names at 5800 + 191 = 5991. Ten 210-byte sections make 2100
    // bytes, or 105 chunks, the last at 5991 + 104 x 20.
    EXPECT_EQ(layerChunks.front().data[0] | (layerChunks.front().data[1] << 8), 5991);
    EXPECT_EQ(layerChunks.back().data[0] | (layerChunks.back().data[1] << 8), 5991 + 2080);
    std::vector<std::vector<std::string>> layerNames;
    for (int i = 0; i < 10; ++i)
        layerNames.push_back({"L" + std::to_string(i) + ".0"});
    EXPECT_EQ(oldBlockBytes(layerChunks), sectionedLayerNameBlock(layerNames));

    const auto records = framesOf(sent, 6);
    ASSERT_EQ(records.size(), 10u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_EQ(records[i].length, 42);
        EXPECT_EQ(records[i].data[0] | (records[i].data[1] << 8), 100 * i); // value 0 of mass i
        // The older numbering is 11 x mass + layer + 1, giving 1, 12, 23 and so on for each mass's
        // only layer, and each record carries it in its last byte.
        EXPECT_EQ(records[i].data[41], 11 * i + 1);
    }
    // masses 11 and 12 are not the controller's: their layers keep their numbers
    EXPECT_EQ(numbers(), (std::vector<std::uint8_t>{1, 12, 23, 34, 45, 56, 67, 78, 89, 100, 0, 0}));

    EXPECT_TRUE(session.sendEnabled());
    EXPECT_EQ(enabledChanges, (std::vector<bool>{false, true}));
    const auto log = logTexts();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], " Начало передачи масс...");
    EXPECT_EQ(log[1], " Все массы успешно переданы.");
    EXPECT_EQ(log[2], " Начало передачи слоёв...");
    EXPECT_EQ(log[3], " Все слои успешно переданы.");
    EXPECT_EQ(log[4], " Начало передачи программы №1");
    EXPECT_EQ(log[5], " Программа №1 успешно передана.");
    EXPECT_EQ(log.back(), " Все программы успешно переданы.");
}

TEST_F(LibraryTransferTest, olderTransferNumbersLayersByMassAndLeavesShortListsOpen) {
    fillLibrary(library, {3, 0, 2});
    catalogue.setLanguageIndex(Language::English);
    setModel(14);
    session.btnSendClick();
    const auto sent = run(alwaysAck);
    EXPECT_EQ(oldBlockBytes(framesOf(sent, 9)), nameSlots(massNames(3), false));
    // Mass 0's layers get 1 to 3, mass 1 has none, and mass 2's get 11 x 2 + 1 = 23 and 24. With
    // only three names, the list goes without its closing byte.
    EXPECT_EQ(numbers(), (std::vector<std::uint8_t>{1, 2, 3, 23, 24}));
    const auto records = framesOf(sent, 6);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[3].data[41], 23);
    EXPECT_EQ(records[3].data[0], 200); // mass 2's first layer
    const auto log = logTexts();
    EXPECT_EQ(log.front(), " Starting masses transfer...");
    // Five records were sent, so the last program reported is number 5.
    EXPECT_TRUE(logHas(" Program #5 successfully transmitted."));
    EXPECT_EQ(log.back(), " All the programs are successfully transmitted.");
}

TEST_F(LibraryTransferTest, olderTransferEndsOnARefusedBlockChunk) {
    struct Case {
        std::uint8_t refusedCommand;
        const char* line;
    };
    // The second chunk of the given command is refused with a byte other than kAck, which ends the
    // transfer at that chunk.
    const Case cases[] = {{9, " Ошибка передачи массы."}, {8, " Ошибка передачи слоя."}};
    for (const Case& c : cases) {
        // The fixture is reused across rounds, so the log and the library are emptied each time.
        messages.clear();
        library.clear();
        fillLibrary(library, {2, 2});
        setModel(13);
        session.btnSendClick();
        int chunks = 0;
        const auto sent = run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
            if (frame.command == c.refusedCommand && ++chunks == 2)
                return 0xAA;
            return kAck;
        });
        EXPECT_EQ(sent.back().command, c.refusedCommand);
        EXPECT_EQ(logTexts().back(), c.line);
        EXPECT_TRUE(session.sendEnabled());
        EXPECT_FALSE(session.transferRunning());
        EXPECT_FALSE(link.dispatch());
    }
}

TEST_F(LibraryTransferTest, refusedRecordGoesAgainUntilTaken) {
    fillLibrary(library, {2});
    setModel(13);
    session.btnSendClick();
    int records = 0;
    const auto sent = run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
        // Record replies run kAck, 0, 0, kAck, so record 2 goes three times before it is taken.
        if (frame.command == 6 && ++records <= 3 && records >= 2)
            return 0; // record 2 refused twice
        return kAck;
    });
    const auto recordFrames = framesOf(sent, 6);
    ASSERT_EQ(recordFrames.size(), 4u);
    EXPECT_EQ(test::payloadOf(recordFrames[1]), test::payloadOf(recordFrames[2]));
    EXPECT_EQ(test::payloadOf(recordFrames[1]), test::payloadOf(recordFrames[3]));
    // Value 0 is 100 x mass + layer, so 1 marks mass 0's second layer as the repeated record.
    EXPECT_EQ(recordFrames[3].data[0], 1);
    const auto log = logTexts();
    EXPECT_EQ(std::count(log.begin(), log.end(), " Ошибка: повтор передачи программы №2"), 2);
    EXPECT_EQ(log.back(), " Все программы успешно переданы.");
}

TEST_F(LibraryTransferTest, olderTransferNeedsAMassAndALayer) {
    setModel(13);
    session.btnSendClick();
    // First with no masses, then with one mass and no layers: neither case starts a transfer, logs
    // anything or touches the button.
    library.addMass("empty");
    session.btnSendClick();
    EXPECT_FALSE(link.dispatch());
    EXPECT_TRUE(enabledChanges.empty());
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(LibraryTransferTest, olderTransferWithLayersOnlyBeyondTheTenthMassSendsNoRecord) {
    std::vector<int> layers(11, 0);
    // Only mass 10, past the first ten, has layers, so no record goes out, yet the transfer still
    // reports success.
    layers[10] = 2;
    fillLibrary(library, layers);
    setModel(13);
    session.btnSendClick();
    const auto sent = run(alwaysAck);
    EXPECT_TRUE(framesOf(sent, 6).empty());
    EXPECT_EQ(logTexts().back(), " Все программы успешно переданы.");
    EXPECT_TRUE(session.sendEnabled());
}

TEST_F(LibraryTransferTest, fourMassesGoAsTwoPaddedChunksThenEmptyChunksUntilTheControllerHasThem) {
    fillLibrary(library, {1, 1, 1, 1});
    setModel(23);
    session.btnSendClick();
    int massChunks = 0;
    const auto sent = run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
        // The first four mass chunks get 0 and the fifth gets 1. Two data chunks carry the 77-byte
        // block (66, then 11 padded with zeros), followed by three empty chunks until the
        // controller answers 1.
        if (frame.command == 110)
            return ++massChunks == 5 ? 1 : 0;
        return newController(frame);
    });
    const auto chunks = framesOf(sent, 110);
    ASSERT_EQ(chunks.size(), 5u);
    const Bytes block = nameSlots(massNames(4), true);
    ASSERT_EQ(block.size(), 77u);
    EXPECT_EQ(test::payloadOf(chunks[0]), Bytes(block.begin(), block.begin() + 66));
    Bytes second(block.begin() + 66, block.end());
    second.resize(66, 0);
    EXPECT_EQ(test::payloadOf(chunks[1]), second);
    for (std::size_t i = 2; i < chunks.size(); ++i)
        EXPECT_EQ(chunks[i].length, 0) << i;
    // the next command after the controller's 1 is the first layer-name chunk
    const auto firstLayerChunk =
        std::find_if(sent.begin(), sent.end(), [](const LinkFrame& f) { return f.command == 111; });
    ASSERT_NE(firstLayerChunk, sent.end());
    // Five mass chunks come before the first layer-name chunk, so it is frame 5.
    EXPECT_EQ(firstLayerChunk - sent.begin(), 5);
    EXPECT_TRUE(logHas(" названия масс переданы."));
}

TEST_F(LibraryTransferTest, newerTransferOfTwelveMassesSendsTwelveNamesAndThirteenLayerBlocks) {
    fillLibrary(library, {2, 0, 11, 1, 1, 1, 1, 1, 1, 1, 1, 3});
    setModel(23);
    session.btnSendClick();
    // The newer transfer asks the operator once, and the fixture's default answer lets it go on.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto sent = run(newController);

    const auto massBlocks = chunkedBlocks(sent, 110);
    ASSERT_EQ(massBlocks.size(), 1u);
    expectBlock(massBlocks[0], nameSlots(massNames(12), true));

    const auto layerBlocks = chunkedBlocks(sent, 111);
    // There is one block per mass, plus a final one holding only kBlockEnd to close the list; a
    // mass with no layers also sends just kBlockEnd.
    ASSERT_EQ(layerBlocks.size(), 13u);
    expectBlock(layerBlocks[0], nameSlots({"L0.0", "L0.1"}, true));
    expectBlock(layerBlocks[1], Bytes{kBlockEnd});
    EXPECT_EQ(layerBlocks[2].size(), 4 * 66u); // eleven names and the end byte: 210 bytes
    expectBlock(layerBlocks[11], nameSlots({"L11.0", "L11.1", "L11.2"}, true));
    expectBlock(layerBlocks[12], Bytes{kBlockEnd}); // closes the controller's list

    const auto records = framesOf(sent, 112);
    ASSERT_EQ(records.size(), 24u);
    std::vector<std::uint8_t> expectedNumbers{0, 1};
    // The newer numbering starts at 0 and is 11 x mass + layer. So mass 0 gets 0 and 1, mass 2
    // gets 22 to 32, each one-layer mass m gets 11 x m, and mass 11 gets 121 to 123. The 24
    // records carry these in order.
    for (int k = 0; k < 11; ++k)
        expectedNumbers.push_back(static_cast<std::uint8_t>(22 + k));
    for (int mass = 3; mass < 11; ++mass)
        expectedNumbers.push_back(static_cast<std::uint8_t>(mass * 11));
    for (int k = 0; k < 3; ++k)
        expectedNumbers.push_back(static_cast<std::uint8_t>(121 + k));
    EXPECT_EQ(numbers(), expectedNumbers);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].data[41], expectedNumbers[i]) << i;

    const auto log = logTexts();
    EXPECT_EQ(log[0], " названия масс переданы.");
    EXPECT_EQ(log[1], " слои переданы.");
    EXPECT_EQ(log[2], " Начало передачи программы №1");
    EXPECT_EQ(log.back(), " Все программы успешно переданы.");
    EXPECT_EQ(enabledChanges, (std::vector<bool>{false, true}));
    EXPECT_FALSE(link.dispatch());
}

TEST_F(LibraryTransferTest, newerTransferTakesTwentyThreeMassesAndNoNumberAbove252) {
    // Twenty-five masses of eleven layers, of which only 23 go. That gives 23 x 11 = 253 records
    // numbered up to 11 x 22 + 10 = 252, and 24 layer blocks counting the closing one.
    fillLibrary(library, std::vector<int>(25, 11));
    setModel(25);
    session.btnSendClick();
    const auto sent = run(newController, 20000);
    expectBlock(chunkedBlocks(sent, 110).at(0), nameSlots(massNames(23), true));
    const auto layerBlocks = chunkedBlocks(sent, 111);
    ASSERT_EQ(layerBlocks.size(), 24u);
    expectBlock(layerBlocks[23], Bytes{kBlockEnd});
    const auto records = framesOf(sent, 112);
    ASSERT_EQ(records.size(), 253u);
    EXPECT_EQ(records.back().data[41], 252);
    EXPECT_EQ(library.params(252).number, 252);
    EXPECT_EQ(library.params(253).number, 0); // mass 23 is not the controller's
    EXPECT_EQ(logTexts().back(), " Все программы успешно переданы.");
}

TEST_F(LibraryTransferTest, replyThreeRepeatsTheChunk) {
    fillLibrary(library, {11, 1});
    setModel(15);
    session.btnSendClick();
    int layerChunks = 0;
    const auto sent = run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
        // Replies to the chunks run 0, 3, 0, 0, 3, 0, then 1 for the empty chunk. Each 3 makes the
        // session send the same chunk again and log a repeat.
        if (frame.command == 111 && ++layerChunks == 2)
            return 3; // the second chunk of mass 0's names again
        if (frame.command == 111 && layerChunks == 5)
            return 3; // and the last data chunk (with its filler)
        return newController(frame);
    });
    const auto chunks = framesOf(sent, 111);
    ASSERT_GE(chunks.size(), 7u);
    EXPECT_EQ(test::payloadOf(chunks[1]), test::payloadOf(chunks[2]));
    EXPECT_EQ(test::payloadOf(chunks[4]), test::payloadOf(chunks[5]));
    EXPECT_EQ(chunks[5].length, 66);
    EXPECT_EQ(chunks[6].length, 0);
    // With the two repeats dropped, what is left is mass 0's eleven names, each sent once.
    const auto blocks = chunkedBlocks(
        std::vector<LinkFrame>{chunks[0], chunks[1], chunks[3], chunks[4], chunks[6]}, 111);
    std::vector<std::string> names;
    for (int k = 0; k < 11; ++k)
        names.push_back("L0." + std::to_string(k));
    expectBlock(blocks.at(0), nameSlots(names, true));
    const auto log = logTexts();
    EXPECT_EQ(std::count(log.begin(), log.end(), " повтор!"), 2);
    EXPECT_EQ(log.back(), " Все программы успешно переданы.");
}

TEST_F(LibraryTransferTest, newerTransferRepeatsARecordUntilTaken) {
    fillLibrary(library, {1, 1});
    setModel(24);
    session.btnSendClick();
    int records = 0;
    const auto sent = run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
        if (frame.command == 112)
            return ++records == 2 ? 0 : 1;
        return newController(frame);
    });
    const auto recordFrames = framesOf(sent, 112);
    ASSERT_EQ(recordFrames.size(), 3u);
    EXPECT_EQ(test::payloadOf(recordFrames[1]), test::payloadOf(recordFrames[2]));
    EXPECT_EQ(recordFrames[2].data[41], 11);
    EXPECT_TRUE(logHas(" Ошибка: повтор передачи программы №2"));
    EXPECT_EQ(logTexts().back(), " Все программы успешно переданы.");
}

TEST_F(LibraryTransferTest, newerTransferAsksFirstAndCancelSendsNothing) {
    fillLibrary(library, {1});
    setModel(21);
    dialogs.rule = test::BoxRule::No; // the operator cancels
    session.btnSendClick();
    // The newer model asks before sending; declining leaves the link idle and the button
    // untouched.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const DialogMessage& box = dialogs.shown[0];
    EXPECT_EQ(box.caption, "Внимание");
    EXPECT_EQ(box.text, "Загрузка программ происходит в меню \"Загрузка\".\nИсходное->F1->F4");
    EXPECT_EQ(box.icon, DialogIcon::Information);
    EXPECT_EQ(box.buttons, DialogButtons::OkCancel);
    EXPECT_FALSE(link.dispatch());
    EXPECT_TRUE(enabledChanges.empty());

    // The dialog text follows the catalogue's language.
    catalogue.setLanguageIndex(Language::English);
    session.btnSendClick();
    EXPECT_EQ(dialogs.shown.back().caption, "Attention");
    EXPECT_EQ(dialogs.shown.back().text, "Loading from \"Loading\" menu.\nBasic->F1->F4");
}

TEST_F(LibraryTransferTest, newerTransferOfAnEmptyLibraryClosesTheListsAndSendsNoRecord) {
    setModel(23);
    session.btnSendClick();
    const auto sent = run(newController);
    // An empty library still closes both lists with blocks that hold only kBlockEnd.
    expectBlock(chunkedBlocks(sent, 110).at(0), Bytes{kBlockEnd});
    expectBlock(chunkedBlocks(sent, 111).at(0), Bytes{kBlockEnd});
    EXPECT_TRUE(framesOf(sent, 112).empty());
    EXPECT_EQ(logTexts().back(), " Все программы успешно переданы.");
    EXPECT_TRUE(session.sendEnabled());
}

TEST_F(LibraryTransferTest, sendButtonRoutesByModelCode) {
    struct Case {
        std::uint8_t model;
        std::uint8_t firstCommand; // 0: nothing happens
    };
    // Only the listed codes are checked. 13 and 14 open with command 9; 15, 16, 21 to 23 and 26
    // open with 110; the rest send nothing.
    const Case cases[] = {{0, 0},    {11, 0},   {12, 0},   {13, 9}, {14, 9},
                          {15, 110}, {16, 110}, {17, 0},   {20, 0}, {21, 110},
                          {22, 110}, {23, 110}, {26, 110}, {27, 0}, {255, 0}};
    fillLibrary(library, {1});
    for (const Case& c : cases) {
        setModel(c.model);
        session.btnSendClick();
        const auto command = sendNext();
        EXPECT_EQ(command ? command->command : 0, c.firstCommand) << "model " << int{c.model};
        // Ending the transfer in flight and dropping the wait leaves the session clean for the
        // next code.
        if (command)
            session.PultNotAnswer();
        link.giveUpOnReply();
    }
}

TEST_F(LibraryTransferTest, unansweredTransferCommandEndsEitherTransfer) {
    struct Case {
        std::uint8_t model;
        std::size_t answered; // commands answered before the controller falls silent
    };
    // answered counts replies before silence, so the transfer falls silent at its first command,
    // inside the name blocks or among the records.
    const Case cases[] = {{13, 0}, {13, 13}, {14, 24}, {23, 0}, {23, 3}, {23, 9}};
    for (const Case& c : cases) {
        library.clear();
        messages.clear();
        enabledChanges.clear();
        fillLibrary(library, {2, 1});
        setModel(c.model);
        session.btnSendClick();
        std::size_t count = 0;
        run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
            // Returning no byte leaves the command waiting for a reply.
            if (count++ == c.answered)
                return std::nullopt;
            return frame.command < 100 ? kAck : newController(frame);
        });
        // the poll cycle finds the reply missing
        ASSERT_TRUE(link.awaitingReply());
        ASSERT_TRUE(isTransferCommand(link.pendingCommand()));
        // PultNotAnswer ends the transfer, and giveUpOnReply clears the link's wait.
        session.PultNotAnswer();
        link.giveUpOnReply();

        EXPECT_FALSE(session.transferRunning()) << int{c.model} << "/" << c.answered;
        EXPECT_TRUE(session.sendEnabled());
        EXPECT_EQ(enabledChanges, (std::vector<bool>{false, true}));
        EXPECT_EQ(logTexts().back(), " Ошибка: пульт не отвечает.");
        EXPECT_FALSE(link.dispatch()); // no transfer request is left
        // a late reply changes nothing
        answer(link.pendingCommand(), {1});
        EXPECT_FALSE(link.dispatch());
        EXPECT_TRUE(session.sendEnabled());
    }
    catalogue.setLanguageIndex(Language::English);
    // With no transfer running, it still logs the message, now in English.
    session.PultNotAnswer();
    EXPECT_EQ(logTexts().back(), " Error: CC haven't response.");
}

TEST_F(LibraryTransferTest, unreadableReplyLeavesNothingToWaitForAndEndsTheTransfer) {
    fillLibrary(library, {1});
    setModel(13);
    session.btnSendClick();
    ASSERT_TRUE(sendNext());
    session.superviseTransfer(); // in flight: nothing to do
    EXPECT_TRUE(session.transferRunning());
    // The link stops waiting, but the transfer cannot go on, so the next supervision ends it with
    // the not-answering message.
    answer(9, {kAck, 0}); // two bytes: not an acknowledgement
    EXPECT_FALSE(link.awaitingReply());
    session.superviseTransfer();
    EXPECT_FALSE(session.transferRunning());
    EXPECT_TRUE(session.sendEnabled());
    EXPECT_EQ(logTexts().back(), " Ошибка: пульт не отвечает.");
}

TEST_F(LibraryTransferTest, supervisionLeavesAHealthyTransferAlone) {
    fillLibrary(library, {2, 3});
    for (std::uint8_t model : {std::uint8_t{13}, std::uint8_t{23}}) {
        messages.clear();
        setModel(model);
        session.btnSendClick();
        run([&](const LinkFrame& frame) -> std::optional<std::uint8_t> {
            // Supervising between every reply must not disturb a transfer that is making progress.
            session.superviseTransfer();
            return frame.command < 100 ? kAck : newController(frame);
        });
        session.superviseTransfer();
        EXPECT_EQ(logTexts().back(), " Все программы успешно переданы.") << int{model};
    }
}

TEST_F(LibraryTransferTest, sendButtonDoesNothingWhileATransferRuns) {
    fillLibrary(library, {1});
    setModel(23);
    session.btnSendClick();
    ASSERT_TRUE(sendNext());
    // Both send buttons and SendMassLayer are ignored while a transfer runs: no second dialog and
    // no further change to the button.
    session.btnSendClick();
    session.btnSendOldClick();
    session.SendMassLayer();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(enabledChanges, (std::vector<bool>{false}));
}

} // namespace
} // namespace krn
