/*
 * Tests the byte layouts sent during a transfer: NUL-terminated Windows-1251 name slots, the older
 * layer-name block with one fixed section per mass, chunks that carry their target address, and
 * zero-padded chunks that can resend the last one. Each test builds the input, runs the builder or
 * chunker, and checks sizes and particular bytes.
 */
#include "link/programming/TransferBlocks.h"

#include "core/TextEncoding.h"
#include "link/programming/BlockChunks.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(TransferBlocksTest, namesGoInNulTerminatedWindows1251Slots) {
    struct Case {
        std::string name;
        std::string slotText; // the bytes before the terminator
    };
    const Case cases[] = {
        {"", ""},
        {"Dentin", "Dentin"},
        {"Дентин A2", encoding::toCp1251("Дентин A2")},
        {"123456789012345678", "123456789012345678"},   // 18 characters fit whole
        {"1234567890123456789X", "123456789012345678"}, // longer ones are cut to 18
        {"Эмаль Ёё 18 знаков", encoding::toCp1251("Эмаль Ёё 18 знаков")},
        {"Opal €✓", "Opal \x88?"}, // no form in Windows-1251: '?'
    };
    for (const Case& c : cases) {
        ByteBlock block{0xEE};
        appendNameSlot(block, c.name);
        // The slot has the same size whatever the name's length, the empty name included.
        ASSERT_EQ(block.size(), 1 + kNameSlotSize) << c.name;
        ByteBlock expected{0xEE};
        expected.insert(expected.end(), c.slotText.begin(), c.slotText.end());
        // Padding the expected bytes with zeros means everything after the text, terminator
        // included, must be zero.
        expected.resize(1 + kNameSlotSize, 0);
        EXPECT_EQ(block, expected) << c.name;
        EXPECT_EQ(block.back(), 0) << c.name;
    }
}

TEST(TransferBlocksTest, olderLayerBlockKeepsEveryMassAtItsOwn210ByteSection) {
    const std::vector<std::vector<std::string>> names{{"a", "b"}, {}, {"c"}};
    const ByteBlock block = sectionedLayerNameBlock(names);
    // A mass without layers still takes a whole section, so the block is three sections long.
    ASSERT_EQ(block.size(), 3 * kOldLayerSectionSize);
    EXPECT_EQ(block[0], 'a');
    EXPECT_EQ(block[19], 'b');
    EXPECT_EQ(block[38], kBlockEnd);
    EXPECT_EQ(block[210], kBlockEnd); // a mass without layers: only the end byte
    EXPECT_EQ(block[420], 'c');
    EXPECT_EQ(block[439], kBlockEnd);
    // Bytes after each end byte up to the section's last byte (209, 629) stay zero.
    for (std::size_t at : {39u, 209u, 211u, 440u, 629u})
        EXPECT_EQ(block[at], 0) << at;
}

TEST(TransferBlocksTest, addressedChunksCarryTheirTargetAddress) {
    AddressedBlock block;
    ByteBlock bytes(45);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    block.load(bytes, 5800);
    std::array<std::uint8_t, LinkFrame::kCapacity> data{};
    // The 45 bytes go out as 20, 20 and 5.
    const std::size_t expectedSizes[] = {20, 20, 5};
    std::uint16_t address = 5800;
    for (std::size_t size : expectedSizes) {
        ASSERT_FALSE(block.allSent());
        // Each chunk is its data plus two address bytes, low byte first; the address moves on by
        // the chunk's size: 5800, 5820, 5840.
        ASSERT_EQ(block.nextChunk(data), size + 2);
        EXPECT_EQ(data[0] | (data[1] << 8), address);
        const std::size_t first = address - 5800u;
        // Since bytes[i] is i, the first data byte equals its offset from 5800, which shows no
        // byte is skipped or repeated.
        EXPECT_EQ(data[2], first);
        EXPECT_EQ(data[1 + size], first + size - 1);
        address = static_cast<std::uint16_t>(address + size);
    }
    EXPECT_TRUE(block.allSent());
}

TEST(TransferBlocksTest, paddedChunksRepeatTheChunkLastSent) {
    PaddedChunks chunks;
    ByteBlock bytes(77, 0xAB);
    chunks.load(bytes);
    std::array<std::uint8_t, LinkFrame::kCapacity> data{};
    // The 77 bytes make a full 66-byte chunk and then 11 bytes padded with zeros to 66.
    EXPECT_EQ(chunks.nextChunk(data), 66);
    EXPECT_EQ(chunks.nextChunk(data), 66);
    EXPECT_EQ(data[10], 0xAB);
    EXPECT_EQ(data[11], 0);
    // the last data chunk asked for again: the same 11 bytes, not an empty chunk
    chunks.repeatLast();
    // Filling with 0x55 makes the repeat prove it writes its own zero padding.
    data.fill(0x55);
    EXPECT_EQ(chunks.nextChunk(data), 66);
    EXPECT_EQ(data[10], 0xAB);
    EXPECT_EQ(data[11], 0);
    EXPECT_EQ(data[65], 0);
    // With all data sent, the next chunk is empty.
    EXPECT_EQ(chunks.nextChunk(data), 0);
    // an empty chunk asked for again is empty again
    chunks.repeatLast();
    EXPECT_EQ(chunks.nextChunk(data), 0);
}

} // namespace
} // namespace krn
