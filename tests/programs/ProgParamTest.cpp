/*
 * Checks the fixed byte layout of a layer's parameter record: a new record is all zeros, toBlock
 * writes the values little-endian followed by the flag byte and the number byte, fromBlock reads
 * the same layout back, and a new pressing layer carries its defaults.
 */
#include "programs/ProgParam.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(ProgParam, newRecordIsAllZeros) {
    const ProgParam param;
    const ProgParam::Block block = param.toBlock();
    for (const std::uint8_t byte : block)
        EXPECT_EQ(byte, 0);
}

TEST(ProgParam, blockIsLittleEndianValuesThenFlagsThenNumber) {
    ProgParam param;
    param.values[0] = 0x1234; // bytes 0-1
    param.values[12] = 3600;  // 0x0E10 at bytes 24-25
    param.values[19] = 0xFFFF;
    param.flags = ProgParam::kVacuumOffIsTime;
    param.number = 7;
    const ProgParam::Block block = param.toBlock();
    EXPECT_EQ(block[0], 0x34);
    EXPECT_EQ(block[1], 0x12);
    EXPECT_EQ(block[24], 0x10);
    EXPECT_EQ(block[25], 0x0E);
    EXPECT_EQ(block[38], 0xFF);
    EXPECT_EQ(block[39], 0xFF);
    // Twenty two-byte values fill bytes 0 to 39, with value 19 at 38 and 39, so the flag byte
    // falls at 40 and the number at 41.
    EXPECT_EQ(block[40], 0x01);
    EXPECT_EQ(block[41], 7);
    // The comparison covers every field, so a byte that fromBlock reads from another offset than
    // toBlock writes fails here.
    EXPECT_EQ(ProgParam::fromBlock(block), param);
}

TEST(ProgParam, newPressingLayerCarriesThePressingDefaults) {
    const ProgParam press = ProgParam::newPressingLayer();
    EXPECT_TRUE(press.isPressing());
    // Only the 0x80 flag bit is set; the default record below has zero flags and is not pressing.
    EXPECT_EQ(press.flags, 0x80);
    const std::array<std::uint16_t, 8> defaults{700, 950, 60, 20, 0, 6, 0, 1};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(press.values[i], defaults[i]) << "value " << i;
    for (std::size_t i = defaults.size(); i < ProgParam::kValueCount; ++i)
        EXPECT_EQ(press.values[i], 0) << "value " << i;
    EXPECT_FALSE(ProgParam{}.isPressing());
}

} // namespace
} // namespace krn
