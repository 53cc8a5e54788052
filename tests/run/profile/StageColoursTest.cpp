/*
 * Tests colourFromBgr and colourName, which turn a platform blue-green-red value into
 * red-green-blue and print it, and stageColour's per-kind lookup table.
 */
#include "run/profile/StageColours.h"

#include <gtest/gtest.h>

namespace krn {

// The outer bytes are swapped: 0xE33AD0 becomes 0xD03AE3. Names are padded to six upper-case hex
// digits, so 0x0A prints as #00000A.
TEST(StageColoursTest, platformColourValuesTurnIntoRedGreenBlue) {
    EXPECT_EQ(colourFromBgr(0xE33AD0), Colour{0xD03AE3});
    EXPECT_EQ(colourName(colourFromBgr(0xE33AD0)), "#D03AE3");
    EXPECT_EQ(colourName(colourFromBgr(0x0000FF)), "#FF0000");
    EXPECT_EQ(colourName(Colour{0x00000A}), "#00000A");
}

// Entry 0 and entries past each table give no colour. Firing entries run from 1 to 14 and pressing
// entries from 1 to 4.
TEST(StageColoursTest, theStageTableHasButtonFaceAtZeroAndItsEntriesAfter) {
    struct Case {
        ProfileKind kind;
        std::size_t entry;
        std::optional<Colour> colour;
    };
    const Case cases[] = {
        {ProfileKind::Firing, 0, std::nullopt},       {ProfileKind::Firing, 1, Colour{0xF6BBFF}},
        {ProfileKind::Firing, 4, Colour{0xBAFEFD}},   {ProfileKind::Firing, 5, Colour{0xFFEBB9}},
        {ProfileKind::Firing, 11, Colour{0xFFFFBA}},  {ProfileKind::Firing, 14, Colour{0xFFBACC}},
        {ProfileKind::Firing, 15, std::nullopt},      {ProfileKind::Pressing, 0, std::nullopt},
        {ProfileKind::Pressing, 3, Colour{0xFFEBB9}}, {ProfileKind::Pressing, 4, Colour{0xBAFEC1}},
        {ProfileKind::Pressing, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stageColour(c.kind, c.entry), c.colour)
            << static_cast<int>(c.kind) << " entry " << c.entry;
}

} // namespace krn
