/*
 * Tests date checking, the service settings and the office parameters, most of them on a furnace
 * driven over the simulator rig in virtual time, where nothing goes out until `rig.ticks` advances
 * it. The fixtures start the rig and clear the captured commands, so `sent` sees only frames
 * caused by the test's own calls. Most tests follow the same order: open the window, tick once so
 * the controller parameter block is read, then change `status().controllerParams` or call a step.
 * A write queued by that step leaves on the next tick. Results are checked in the sent frames, the
 * simulator's parameter memory, the newest log text and the logbook file.
 */
#include "service/ServiceSettings.h"

#include "link/wire/Command.h"
#include "service/OfficeParameters.h"
#include "support/FurnaceSimRig.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace krn {
namespace {

// Years are two-digit. The cases expect 29 February to be possible in years 24 and 0 and
// impossible in 25.
struct DateCase {
    std::uint8_t day, month, year;
    bool possible;
};

class PossibleDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(PossibleDateTest, knowsTheMonthsLengthsAndTheLeapYears) {
    const DateCase& c = GetParam();
    EXPECT_EQ(possibleDate(c.day, c.month, c.year), c.possible)
        << int{c.day} << "." << int{c.month} << "." << int{c.year};
}

// Covers the length of a 30-day and a 31-day month, the leap day, and day 0, day 32, month 0 and
// month 13, all of which must be refused.
INSTANTIATE_TEST_SUITE_P(Dates, PossibleDateTest,
                         ::testing::Values(DateCase{30, 4, 26, true}, DateCase{31, 4, 26, false},
                                           DateCase{31, 12, 26, true}, DateCase{29, 2, 24, true},
                                           DateCase{29, 2, 0, true}, DateCase{29, 2, 25, false},
                                           DateCase{28, 2, 25, true}, DateCase{0, 1, 26, false},
                                           DateCase{32, 1, 26, false}, DateCase{1, 13, 26, false},
                                           DateCase{1, 0, 26, false}));

// The settings and the office parameters on the real furnace over the simulator, in virtual time.
class SettingsScenario : public ::testing::Test {
protected:
    // The two ticks let start-up traffic settle, and clearing the captured commands afterwards
    // keeps that traffic out of every later `sent` call.
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.ticks(2);
        rig.ports.commands.clear();
    }

    // The frames sent of `command`.
    std::vector<LinkFrame> sent(Command command) const {
        // Keeps the captured order, so index 0 is the earliest matching frame.
        std::vector<LinkFrame> frames;
        for (const LinkFrame& frame : rig.ports.commands)
            if (frame.command == code(command))
                frames.push_back(frame);
        return frames;
    }
    // The tests treat the front line as the newest. The first 8 characters are cut off, so the
    // expected texts begin with the space that follows them.
    std::string lastLogText() const { return rig.log.lines().front().substr(8); }
    FurnaceStatus& status() { return rig.furnace.link().status(); }
    // Little-endian: the low byte is at `offset` and the high byte at `offset + 1`, so the bytes
    // 0x78 and 0x05 read as 1400.
    std::uint16_t u16At(std::size_t offset) {
        return static_cast<std::uint16_t>(status().controllerParams[offset] |
                                          (status().controllerParams[offset + 1] << 8));
    }
    // Writes only into the local status block, not into the simulator, and sends nothing by
    // itself.
    void setU16At(std::size_t offset, std::uint16_t value) {
        status().controllerParams[offset] = static_cast<std::uint8_t>(value & 0xFF);
        status().controllerParams[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // If the logbook file does not exist, the stream fails and the result is an empty vector.
    std::vector<std::string> logbook() const {
        std::vector<std::string> lines;
        std::ifstream in(rig.logbookFile);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    test::FurnaceSimRig rig;
    // Bound to the rig's furnace. It must stay declared after `rig`, because members are
    // initialised in declaration order.
    ServiceProcedures& procedures = rig.furnace.procedures();
};

class ServiceSettingsScenario : public SettingsScenario {
protected:
    // Built after the base fixture, so `procedures` is already bound.
    ServiceSettings settings{procedures};
};

struct SupportCase {
    std::string_view typed;
    std::optional<std::uint16_t> sent;
};

class SupportTemperatureTest : public ServiceSettingsScenario,
                               public ::testing::WithParamInterface<SupportCase> {};

// An empty `sent` means the text must be refused: no frame goes out, and leaving the field shows
// the stored temperature. Otherwise exactly one frame carries the value little-endian in
// data[0..1], one log line names it, and leaving keeps the typed text.
TEST_P(SupportTemperatureTest, sendsWhatIsTypedUpTo400) {
    const SupportCase& c = GetParam();
    settings.windowOpened();
    settings.supportTemperatureTyped(c.typed);
    rig.ticks(1);
    const std::vector<LinkFrame> frames = sent(Command::WriteSupportTemperature);
    if (!c.sent) {
        EXPECT_TRUE(frames.empty());
        // Leaving the field shows the stored value again.
        EXPECT_EQ(settings.supportTemperatureOnLeave(c.typed),
                  std::to_string(status().supportTemperature));
        return;
    }
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].data[0] | (frames[0].data[1] << 8), *c.sent);
    EXPECT_EQ(lastLogText(), " Tподд=" + std::to_string(*c.sent) + "°C");
    EXPECT_EQ(settings.supportTemperatureOnLeave(c.typed), std::string(c.typed));
}

// An empty field sends 0. "401" is over the limit, "3x" is not a number, and "99999" is too large,
// so none of these three sends anything.
INSTANTIATE_TEST_SUITE_P(Typed, SupportTemperatureTest,
                         ::testing::Values(SupportCase{"400", 400}, SupportCase{"401", {}},
                                           SupportCase{"0", 0}, SupportCase{"", 0},
                                           SupportCase{"3x", {}}, SupportCase{"99999", {}}));

// The index is sent as 90 plus the index, so position 3 sends 93 and logs "93%". Frames whose
// data[0] has the top bit set are skipped; the write is the one with that bit clear.
TEST_F(ServiceSettingsScenario, economyListSendsNinetyPlusItsPositionAndLogsTheItem) {
    for (const auto& [index, setting, item] :
         {std::tuple{6, 96, "MAX"}, std::tuple{0, 90, "---"}, std::tuple{3, 93, "93%"}}) {
        rig.ports.commands.clear();
        settings.economyChosen(index);
        rig.ticks(1);
        const std::vector<LinkFrame> frames = sent(Command::EconomyMode);
        const auto write = std::find_if(frames.begin(), frames.end(),
                                        [](const LinkFrame& f) { return (f.data[0] & 0x80) == 0; });
        ASSERT_NE(write, frames.end()) << item;
        EXPECT_EQ(write->data[0], setting);
        EXPECT_EQ(lastLogText(), std::string(" Управление ВН: ") + item);
    }
}

// 90..95 map to positions 0..5. Anything else, such as 89, 96 or 97, maps to 6, the "MAX" entry.
TEST(EconomyIndexTest, settingsOutsideTheListShowAsMax) {
    for (const auto& [setting, index] :
         {std::pair{89, 6}, std::pair{90, 0}, std::pair{95, 5}, std::pair{96, 6}, std::pair{97, 6}})
        EXPECT_EQ(ServiceSettings::economyIndex(static_cast<std::uint8_t>(setting)), index)
            << setting;
}

// Until the block has been read, both steps return false and no write frame is sent. Opening the
// window only requests a read. After one tick, writing is allowed, and an upward step puts 101
// into byte 32 of the simulator's block by the next tick.
TEST_F(ServiceSettingsScenario, parameterStepsWriteNothingBeforeTheBlockWasRead) {
    EXPECT_FALSE(settings.mayWriteParams());
    EXPECT_FALSE(settings.correctionStep(true));
    EXPECT_FALSE(settings.vacuumCoefficientStep(true));
    settings.windowOpened();
    rig.ticks(1);
    EXPECT_TRUE(sent(Command::WriteControllerParams).empty());
    EXPECT_FALSE(sent(Command::ReadControllerParams).empty());
    EXPECT_TRUE(settings.mayWriteParams());
    EXPECT_TRUE(settings.vacuumCoefficientStep(true));
    rig.ticks(1);
    EXPECT_EQ(sent(Command::WriteControllerParams).size(), 1u);
    EXPECT_EQ(rig.simulator.parameters().u8(32), 101);
    EXPECT_EQ(lastLogText(), " увеличен. Kв=101");
}

// `from` and `to` are the values before and after one step.
struct StepCase {
    int from; // the correction, or the coefficient
    bool up;
    int to;
};

class CorrectionStepTest : public ServiceSettingsScenario,
                           public ::testing::WithParamInterface<StepCase> {};

// The correction is (u16 at 14 − u16 at 12) / 2, so the test seeds offset 12 as u16(14) − 2·from.
// A downward step from 0 gives −1 and leaves u16(12) = u16(14) + 2.
TEST_P(CorrectionStepTest, movesWithinItsRangeAndSetsCoefficientOne) {
    const StepCase& c = GetParam();
    settings.windowOpened();
    rig.ticks(1);
    setU16At(12, static_cast<std::uint16_t>(u16At(14) - 2 * c.from));
    ASSERT_EQ(settings.correction(), c.from);
    ASSERT_TRUE(settings.correctionStep(c.up));
    EXPECT_EQ(settings.correction(), c.to);
    EXPECT_EQ(u16At(12), u16At(14) - 2 * c.to);
    EXPECT_EQ(lastLogText(),
              std::string(c.up ? " увеличен." : " уменьшен.") + " dT=" + std::to_string(c.to));
}

// At the ends of −299..300 the step still returns true but the value stays put. 299 up reaches
// 300, and −298 down reaches −299.
INSTANTIATE_TEST_SUITE_P(Steps, CorrectionStepTest,
                         ::testing::Values(StepCase{300, true, 300}, StepCase{299, true, 300},
                                           StepCase{-299, false, -299}, StepCase{0, false, -1},
                                           StepCase{-298, false, -299}));

// The halving truncates: a difference of 5 shows 2, −5 shows −2, and ±1 shows 0.
TEST_F(ServiceSettingsScenario, correctionOfOddDifferencesRoundsTowardZero) {
    settings.windowOpened();
    rig.ticks(1);
    for (const auto& [difference, shown] :
         {std::pair{1, 0}, std::pair{-1, 0}, std::pair{5, 2}, std::pair{-5, -2}}) {
        setU16At(12, static_cast<std::uint16_t>(u16At(14) - difference));
        EXPECT_EQ(settings.correction(), shown) << difference;
    }
}

// With 100 at offset 14 and 0 at offset 12, the correction is 50. One step up would need 100 − 102
// = −2 at offset 12, so the step is refused, nothing is written or logged, and a step down gives
// 100 − 98 = 2.
TEST_F(ServiceSettingsScenario, aCorrectionThatWouldWrapCoefficientOneIsNotTaken) {
    settings.windowOpened();
    rig.ticks(1);
    setU16At(14, 100);
    setU16At(12, 0); // correction 50: one more would need -2
    const std::size_t lines = rig.log.lines().size();
    EXPECT_FALSE(settings.correctionStep(true));
    EXPECT_EQ(u16At(12), 0);
    EXPECT_EQ(rig.log.lines().size(), lines);
    EXPECT_TRUE(settings.correctionStep(false));
    EXPECT_EQ(u16At(12), 2);
}

class VacuumCoefficientStepTest : public ServiceSettingsScenario,
                                  public ::testing::WithParamInterface<StepCase> {};

// Byte 32 is clamped to 30..250. A step at either edge still returns true but leaves the value
// unchanged.
TEST_P(VacuumCoefficientStepTest, staysBetween30And250) {
    const StepCase& c = GetParam();
    settings.windowOpened();
    rig.ticks(1);
    status().controllerParams[32] = static_cast<std::uint8_t>(c.from);
    ASSERT_TRUE(settings.vacuumCoefficientStep(c.up));
    EXPECT_EQ(settings.vacuumCoefficient(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Steps, VacuumCoefficientStepTest,
                         ::testing::Values(StepCase{30, false, 30}, StepCase{31, false, 30},
                                           StepCase{250, true, 250}, StepCase{249, true, 250},
                                           StepCase{30, true, 31}));

// 31 April is refused before anything is queued. 6 April goes out in one SetClock frame with the
// day at data[4] and the month at data[5]. Once `clockReceived` is cleared, even that valid date
// is refused.
TEST_F(ServiceSettingsScenario, clockIsSetOnlyToAPossibleDateOfAKnownClock) {
    settings.windowOpened();
    ASSERT_TRUE(settings.clockKnown());
    FurnaceStatus::ClockFields chosen = status().clock;
    chosen.day = 31;
    chosen.month = 4;
    EXPECT_FALSE(settings.clockChosen(chosen));
    chosen.day = 6;
    EXPECT_TRUE(settings.clockChosen(chosen));
    rig.ticks(1);
    const std::vector<LinkFrame> frames = sent(Command::SetClock);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].data[4], 6);
    EXPECT_EQ(frames[0].data[5], 4);

    status().clockReceived = false;
    EXPECT_FALSE(settings.clockChosen(chosen));
}

// The cooler is switched on (1) and then off (0) on closing. The valve gets a single off frame.
// After `kTicksForParams + 1` ticks, the logbook holds one line recording the parameters as
// written.
TEST_F(ServiceSettingsScenario, closingSwitchesTheValveAndTheCoolerOffAndLogsAWrittenBlock) {
    settings.windowOpened();
    rig.ticks(1);
    settings.cooler(true);
    rig.ticks(1);
    ASSERT_TRUE(settings.correctionStep(true));
    rig.ticks(1);
    settings.windowClosed();
    rig.ticks(LogbookRecorder::kTicksForParams + 1);

    const std::vector<LinkFrame> cooler = sent(Command::SetCooler);
    ASSERT_EQ(cooler.size(), 2u);
    EXPECT_EQ(cooler[0].data[0], 1);
    EXPECT_EQ(cooler[1].data[0], 0);
    const std::vector<LinkFrame> valve = sent(Command::SetPressValve);
    ASSERT_EQ(valve.size(), 1u);
    EXPECT_EQ(valve[0].data[0], 0);
    const std::vector<std::string> lines = logbook();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"procedure\": \"parameters\", \"result\": \"written\""),
              std::string::npos)
        << lines[0];
}

class OfficeScenario : public SettingsScenario {
protected:
    // Marks the office form as open on the hand-over, then ticks twice so the block and a reading
    // arrive before the test acts.
    void open() {
        office.windowOpened();
        rig.furnace.handOver().setOfficeFormOpen(true);
        rig.ticks(2);
    }
    OfficeParameters office{procedures};
};

// Field 0 starts at 100. "25" is below its range and is ignored. "250" is clamped to 200, stored,
// logged once, and returned as replacement text. Leaving sends the block, so the simulator's u16
// at 8 becomes 200. Field 1 stores 0 from an empty text, and field 2 shows 1000 when left with
// "12a".
TEST_F(OfficeScenario, editsStoreClampOrIgnoreAndTheBlockGoesOutOnLeaving) {
    open();
    EXPECT_FALSE(office.fieldTyped(0, "25"));
    EXPECT_EQ(office.fieldValue(0), 100);
    const std::size_t lines = rig.log.lines().size();
    EXPECT_EQ(office.fieldTyped(0, "250"), "200");
    EXPECT_EQ(office.fieldValue(0), 200);
    EXPECT_EQ(rig.log.lines().size(), lines + 1);
    EXPECT_EQ(lastLogText(), " Смещение термопары: 200");
    EXPECT_EQ(office.fieldLeft(0, "200"), "200");
    rig.ticks(1);
    EXPECT_EQ(rig.simulator.parameters().u16(8), 200);

    EXPECT_FALSE(office.fieldTyped(1, ""));
    EXPECT_EQ(office.fieldValue(1), 0);
    EXPECT_EQ(office.fieldLeft(2, "12a"), "1000");
}

// `offset` is byte 30 before the arrow and `next` the field value after it. `logged` tells whether
// a log line is expected.
struct AmbientCase {
    std::uint8_t offset;
    bool up;
    std::uint8_t next;
    bool logged;
};

class AmbientArrowTest : public OfficeScenario,
                         public ::testing::WithParamInterface<AmbientCase> {};

// Up lowers byte 30 and down raises it, within 35..65. Crossing an edge wraps to the other end
// without a log line. Every press also copies ADC reading 8 into field 0 and leads to one write
// frame on the next tick.
TEST_P(AmbientArrowTest, wrapsAtTheEdgesSilentlyAndCopiesThePreciseReading) {
    const AmbientCase& c = GetParam();
    open();
    status().controllerParams[30] = c.offset;
    const std::size_t lines = rig.log.lines().size();
    rig.ports.commands.clear();
    office.ambientStep(c.up);
    EXPECT_EQ(office.fieldValue(6), c.next);
    EXPECT_EQ(rig.log.lines().size(), lines + (c.logged ? 1 : 0));
    if (c.logged) {
        EXPECT_EQ(lastLogText(), std::string(" Комнатная T°C") +
                                     (c.up ? " увеличен. " : " уменьшен. ") +
                                     std::to_string(status().ambientValue));
    }
    EXPECT_EQ(office.fieldValue(0), status().adcMeasures[8]);
    rig.ticks(1);
    EXPECT_EQ(sent(Command::WriteControllerParams).size(), 1u);
}

// For example, 50 up gives 49 and is logged, while 35 up wraps to 65 silently.
INSTANTIATE_TEST_SUITE_P(
    Offsets, AmbientArrowTest,
    ::testing::Values(AmbientCase{35, true, 65, false}, AmbientCase{50, true, 49, true},
                      AmbientCase{65, true, 64, true}, AmbientCase{65, false, 35, false},
                      AmbientCase{50, false, 51, true}, AmbientCase{35, false, 36, true}));

// The form is never marked open here and only one tick passes, so the 777 placed afterwards is not
// copied and field 0 keeps 100.
TEST_F(OfficeScenario, theArrowsCopyNoThermocoupleReadingBeforeOneCameSinceOpening) {
    office.windowOpened();
    rig.ticks(1); // the block comes, no ADC reading yet
    ASSERT_TRUE(office.mayWriteParams());
    status().adcMeasures[8] = 777;
    office.ambientStep(true);
    EXPECT_EQ(office.fieldValue(0), 100);
}

// The first answer, No, leaves the counter at 34 non-zero and returns false, after a single dialog
// whose default is No. The second answer, Yes, zeroes only that counter: the work time at offset 0
// stays 812345, and its reading shows 812.
TEST_F(OfficeScenario, theCounterResetAsksFirstAndClearsOnlyTheResourceCounter) {
    open();
    rig.dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
    EXPECT_FALSE(office.resetResourceCounter());
    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Сбросить счётчик наработки ТЭНа?");
    EXPECT_EQ(rig.dialogs.shown[0].defaultAnswer, DialogAnswer::No);
    EXPECT_NE(rig.simulator.parameters().u32(34), 0u);

    EXPECT_TRUE(office.resetResourceCounter());
    rig.ticks(2);
    EXPECT_EQ(rig.simulator.parameters().u32(34), 0u);
    EXPECT_EQ(rig.simulator.parameters().u32(0), 812'345u);
    EXPECT_EQ(officeReadings(status()).resource, "0");
    EXPECT_EQ(officeReadings(status()).workTime, "812");
}

// The six ADC texts take measures 0, 1, 5, 6, 4 and 8 in that order. Measures 2, 3 and 7 are not
// shown.
TEST_F(OfficeScenario, readingsShowTheSixValuesInTheWindowsOrder) {
    FurnaceStatus s;
    s.adcMeasures = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    s.ambientValue = 23;
    EXPECT_EQ(officeReadings(s).adc,
              (std::array<std::string, 6>{"10", "11", "15", "16", "14", "18"}));
    EXPECT_EQ(officeReadings(s).ambient, "23");
}

} // namespace
} // namespace krn
