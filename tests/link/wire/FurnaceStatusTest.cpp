/*
 * Checks how FurnaceStatus reads its single stateBits byte. Each case sets only that byte on a
 * fresh status and compares every derived accessor with the table. Going by the cases, the low
 * three bits give the chamber code, 0x08 the pump, 0x20 the heater, 0x40 the press, 0x10 the
 * vacuum fault and 0x80 low vacuum.
 */
#include "link/wire/FurnaceStatus.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(FurnaceStatus, stateBitsTellTheChamberTheSwitchesAndTheVacuumAlarms) {
    struct Case {
        std::uint8_t stateBits;
        std::uint8_t chamber;
        bool moving;
        bool pump;
        bool heater;
        bool press;
        bool vacuumFault;
        bool lowVacuum;
    };
    // Only chamber codes 1 and 2 count as moving. 0x6A traces as 0x40 press, 0x20 heater, 0x08
    // pump and chamber 2, so it is moving with all three switches on.
    const Case cases[] = {
        {0x00, 0, false, false, false, false, false, false}, // half-open, all off
        {0x01, 1, true, false, false, false, false, false},  // closing
        {0x02, 2, true, false, false, false, false, false},  // opening
        {0x03, 3, false, false, false, false, false, false}, // closed
        {0x04, 4, false, false, false, false, false, false}, // opened
        {0x07, 7, false, false, false, false, false, false}, // beyond the known states
        {0x08, 0, false, true, false, false, false, false},  // pump
        {0x20, 0, false, false, true, false, false, false},  // heater
        {0x40, 0, false, false, false, true, false, false},  // press
        {0x6A, 2, true, true, true, true, false, false},     // all three while opening
        {0x13, 3, false, false, false, false, true, false},  // vacuum system fault
        {0x8B, 3, false, true, false, false, false, true},   // low vacuum while pumping
        {0x93, 3, false, false, false, false, true, true},   // both alarms
    };
    for (const Case& c : cases) {
        FurnaceStatus status;
        status.stateBits = c.stateBits;
        // int{} makes a failing byte print as a number rather than a character.
        EXPECT_EQ(status.chamber(), c.chamber) << int{c.stateBits};
        EXPECT_EQ(status.chamberMoving(), c.moving) << int{c.stateBits};
        EXPECT_EQ(status.pumpOn(), c.pump) << int{c.stateBits};
        EXPECT_EQ(status.heaterOn(), c.heater) << int{c.stateBits};
        EXPECT_EQ(status.pressOn(), c.press) << int{c.stateBits};
        EXPECT_EQ(status.vacuumFault(), c.vacuumFault) << int{c.stateBits};
        EXPECT_EQ(status.lowVacuum(), c.lowVacuum) << int{c.stateBits};
    }
}

} // namespace
} // namespace krn
