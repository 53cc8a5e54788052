/*
 * Tests the pure text and view functions of the service pages without the rig: drive times, button
 * labels, progress and hold countdowns, the office field limits and their byte encoding, and the
 * heater firing view. Language-dependent functions get a MessageCatalogue built for one language
 * and are checked in both Russian and English. The office-field tests find each field in
 * `kOfficeFields` by its Russian label, then run the edit, leave and encode functions against it.
 */
#include "core/MessageCatalogue.h"
#include "service/HeaterFiringView.h"
#include "service/OfficeFields.h"
#include "service/ServicePageTexts.h"
#include "service/TemperatureCorrectionRun.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace krn {
namespace {

// Returned by value, so each call gets its own catalogue with the language set.
MessageCatalogue catalogueIn(Language language) {
    MessageCatalogue catalogue;
    catalogue.setLanguageIndex(language);
    return catalogue;
}

// Seconds and pulses are printed with no space between the number and its unit.
TEST(DriveTimesTest, showTheCalibratedSecondsAndPulses) {
    ControllerParams params;
    params.openingSeconds = 10;
    params.openingPulses = 1530;
    params.closingSeconds = 11;
    params.closingPulses = 1480;
    const MessageCatalogue russian = catalogueIn(Language::Russian);
    const MessageCatalogue english = catalogueIn(Language::English);

    EXPECT_EQ(openingTimeText(params, russian), "Открывание: 10сек, 1530");
    EXPECT_EQ(closingTimeText(params, russian), "Закрывание: 11сек, 1480");
    EXPECT_EQ(openingTimeText(params, english), "Opening: 10sec, 1530");
    EXPECT_EQ(closingTimeText(params, english), "Closing: 11sec, 1480");
}

// The function pointer lets the three button functions share one table.
struct ButtonCase {
    std::string (*text)(bool, const MessageCatalogue&);
    bool running;
    Language language;
    const char* shown;
};

class ButtonTextTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonTextTest, saysWhatPressingItDoes) {
    const ButtonCase& c = GetParam();
    EXPECT_EQ(c.text(c.running, catalogueIn(c.language)), c.shown);
}

// While running, the calibration and heat buttons read the same in Russian, but the English
// calibration button says "Break". The overheat button has no key hint.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTextTest,
    ::testing::Values(ButtonCase{calibrationButtonText, false, Language::Russian, "Пуск [F9]"},
                      ButtonCase{calibrationButtonText, true, Language::Russian, "Стоп [F9]"},
                      ButtonCase{calibrationButtonText, false, Language::English, "Start [F9]"},
                      ButtonCase{calibrationButtonText, true, Language::English, "Break [F9]"},
                      ButtonCase{heatButtonText, false, Language::Russian, "Нагрев [F9]"},
                      ButtonCase{heatButtonText, true, Language::Russian, "Стоп [F9]"},
                      ButtonCase{heatButtonText, false, Language::English, "Heat [F9]"},
                      ButtonCase{overheatButtonText, false, Language::Russian, "Пуск"},
                      ButtonCase{overheatButtonText, true, Language::Russian, "Стоп"},
                      ButtonCase{overheatButtonText, true, Language::English, "Stop"}));

struct ProgressCase {
    std::uint8_t step;
    std::uint8_t completing;
    std::uint32_t seconds;
    const char* shown;
};

class ProgressTextTest : public ::testing::TestWithParam<ProgressCase> {};

// The format is step/last, then minutes:seconds with the seconds padded to two digits (67 s gives
// 1:07). Minutes do not roll into hours, so 3725 s gives 62:05.
TEST_P(ProgressTextTest, showsTheStepOutOfTheLastAndTheMinutes) {
    const ProgressCase& c = GetParam();
    EXPECT_EQ(progressText(c.step, c.completing, c.seconds), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Progress, ProgressTextTest,
                         ::testing::Values(ProgressCase{0, 5, 0, "0/5 0:00"},
                                           ProgressCase{3, 5, 67, "3/5 1:07"},
                                           ProgressCase{2, 4, 59, "2/4 0:59"},
                                           ProgressCase{7, 7, 600, "7/7 10:00"},
                                           ProgressCase{6, 7, 3725, "6/7 62:05"}));

struct HoldCase {
    std::uint16_t zoneTime;
    const char* shown;
};

class HoldCountdownTest : public ::testing::TestWithParam<HoldCase> {};

// The time left is 600 minus the zone time, floored at 0: 541 leaves 59 seconds ("t=0:59"), and
// 700 gives "t=0:00".
TEST_P(HoldCountdownTest, countsTheTenMinutesDownToZero) {
    EXPECT_EQ(holdTimeText(true, holdSecondsLeft(GetParam().zoneTime)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ZoneTimes, HoldCountdownTest,
                         ::testing::Values(HoldCase{0, "t=10:00"}, HoldCase{1, "t=9:59"},
                                           HoldCase{541, "t=0:59"}, HoldCase{599, "t=0:01"},
                                           HoldCase{600, "t=0:00"}, HoldCase{700, "t=0:00"}));

// Outside the hold the text is empty, whatever the seconds.
TEST(HoldCountdownTest, isEmptyOutsideTheHold) {
    EXPECT_EQ(holdTimeText(false, 600), "");
}

// One office field's limits, by its label.
const OfficeField& field(std::string_view russianLabel) {
    // Finds the field by a linear search. An unknown label throws with the label as its message,
    // so a mistyped label fails loudly instead of testing the wrong field.
    for (const OfficeField& f : kOfficeFields)
        if (f.label.ru == russianLabel)
            return f;
    throw std::invalid_argument(std::string(russianLabel));
}

// `stored` is empty when nothing is stored. `replacement` is the text written back into the field
// after clamping, and is empty when the typed text stands.
struct EditCase {
    const char* name;
    std::string_view label;
    std::string_view typed;
    std::optional<std::uint16_t> stored;
    std::optional<std::string> replacement;
};

class OfficeEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(OfficeEditTest, storesClampsOrIgnoresTheTypedValue) {
    const EditCase& c = GetParam();
    const OfficeEdit edit = officeEdit(field(c.label), c.typed);
    EXPECT_EQ(edit.stored, c.stored);
    EXPECT_EQ(edit.replacement, c.replacement);
}

// These labels must match the Russian labels in `kOfficeFields` exactly, or `field` throws.
const std::string_view kTc = "Смещение термопары:";
const std::string_view kVac = "Смещение вакуума:";
const std::string_view kKt1 = "Коэф-т термопары 1:";
const std::string_view kKt2 = "Коэф-т термопары 2:";
const std::string_view kClose = "Закрывание, имп.:";
const std::string_view kOpen = "Открывание, имп.:";
const std::string_view kAmb = "Смещение комнатной:";
const std::string_view kKv = "Коэф-т вакуумного тракта:";
const std::string_view kHeat = "Автоматическая защита:";

// The cases cover each range: thermocouple offset 30..200, vacuum offset 0..250, thermocouple
// coefficients 750..1400, pulses 400..2700, ambient offset 35..65, vacuum coefficient 30..250 and
// overheat 0..254. Below the range nothing is stored, and above it the value is clamped. An empty
// text counts as 0, which the vacuum offset accepts and the thermocouple offset does not. Letters,
// a sign or a leading blank are ignored, and an over-long digit string clamps. Each case is named
// by its `name`.
INSTANTIATE_TEST_SUITE_P(
    Limits, OfficeEditTest,
    ::testing::Values(
        EditCase{"thermocoupleBelow", kTc, "25", std::nullopt, std::nullopt},
        EditCase{"thermocoupleLower", kTc, "30", 30, std::nullopt},
        EditCase{"thermocoupleUpper", kTc, "200", 200, std::nullopt},
        EditCase{"thermocoupleClamped", kTc, "250", 200, "200"},
        // Checked before the 16-bit cut: 65636 would wrap to 100.
        EditCase{"thermocoupleWrapClamps", kTc, "65636", 200, "200"},
        EditCase{"thermocoupleEmpty", kTc, "", std::nullopt, std::nullopt},
        EditCase{"vacuumEmptyIsZero", kVac, "", 0, std::nullopt},
        EditCase{"vacuumUpper", kVac, "250", 250, std::nullopt},
        EditCase{"vacuumClamped", kVac, "251", 250, "250"},
        EditCase{"coefficient1Below", kKt1, "749", std::nullopt, std::nullopt},
        EditCase{"coefficient1Clamped", kKt1, "1401", 1400, "1400"},
        EditCase{"coefficient2Lower", kKt2, "750", 750, std::nullopt},
        EditCase{"closingBelow", kClose, "399", std::nullopt, std::nullopt},
        EditCase{"closingClamped", kClose, "2701", 2700, "2700"},
        EditCase{"openingInside", kOpen, "1530", 1530, std::nullopt},
        EditCase{"ambientBelow", kAmb, "34", std::nullopt, std::nullopt},
        EditCase{"ambientClamped", kAmb, "66", 65, "65"},
        // An 8-bit field clamps too rather than keeping the low byte (300 would be 44).
        EditCase{"vacuumCoefficientWrapClamps", kKv, "300", 250, "250"},
        EditCase{"vacuumCoefficientLower", kKv, "30", 30, std::nullopt},
        EditCase{"overheatZero", kHeat, "0", 0, std::nullopt},
        EditCase{"overheatClamped", kHeat, "255", 254, "254"},
        EditCase{"pastedLetters", kTc, "12a", std::nullopt, std::nullopt},
        EditCase{"pastedSign", kVac, "-5", std::nullopt, std::nullopt},
        EditCase{"pastedBlank", kVac, " 5", std::nullopt, std::nullopt},
        EditCase{"hugeNumberClamps", kOpen, "123456789012345678901234567890", 2700, "2700"}),
    [](const auto& param) { return std::string(param.param.name); });

// Text that stored nothing, whether too low or not a number, is replaced by the stored 110.
// Accepted text stays as shown.
TEST(OfficeEditTest, anEditThatStoredNothingShowsTheFieldAgainOnLeaving) {
    const OfficeField& thermocouple = field(kTc);
    EXPECT_EQ(officeTextOnLeave(thermocouple, "25", 110), "110");
    EXPECT_EQ(officeTextOnLeave(thermocouple, "x", 110), "110");
    EXPECT_EQ(officeTextOnLeave(thermocouple, "150", 150), "150");
}

// The block is filled with 0xAA so that any stray write shows. 1400 is 0x0578, stored as 0x78 at
// 12 and 0x05 at 13. The overheat value 160 takes only byte 31, leaving 30 and 32 untouched, and
// `decodeControllerParams` reads both values back.
TEST(OfficeFieldsTest, writeOnlyTheirOwnBytesLittleEndian) {
    std::array<std::uint8_t, ControllerParams::kSize> block{};
    block.fill(0xAA);

    setOfficeValue(field(kKt1), block, 1400);
    setOfficeValue(field(kHeat), block, 160);

    EXPECT_EQ(block[12], 0x78);
    EXPECT_EQ(block[13], 0x05);
    EXPECT_EQ(block[31], 160);
    EXPECT_EQ(block[30], 0xAA);
    EXPECT_EQ(block[32], 0xAA);
    EXPECT_EQ(officeValue(field(kKt1), block), 1400);
    EXPECT_EQ(officeValue(field(kHeat), block), 160);
    EXPECT_EQ(decodeControllerParams(block).coefficient1, 1400);
    EXPECT_EQ(decodeControllerParams(block).overheat, 160);
}

// This type lives in its own file's anonymous namespace, so it does not clash with the StepCase of
// the settings tests.
struct StepCase {
    std::uint8_t step;
    const char* russian;
    const char* english;
};

class HeaterStepTest : public ::testing::TestWithParam<StepCase> {};

// The temperature and time are held fixed, so only the step name varies.
TEST_P(HeaterStepTest, namesTheStepInBothLanguages) {
    const StepCase& c = GetParam();
    EXPECT_EQ(heaterFiringView(c.step, 20, 0, catalogueIn(Language::Russian)).stepName, c.russian);
    EXPECT_EQ(heaterFiringView(c.step, 20, 0, catalogueIn(Language::English)).stepName, c.english);
}

// Steps 0, 1, 8 and 9 are all chamber opening, and 10 and 11 both mean finished. Any step from 12
// up, including 255, shows "!WRONG!".
INSTANTIATE_TEST_SUITE_P(
    Steps, HeaterStepTest,
    ::testing::Values(StepCase{0, "Открывание камеры", "Chamber opening"},
                      StepCase{1, "Открывание камеры", "Chamber opening"},
                      StepCase{2, "Подготовка", "Preparing"},
                      StepCase{3, "Выдержка 1 час", "Holding 1 hour"},
                      StepCase{4, "Закрывание камеры", "Chamber closing"},
                      StepCase{5, "Нагрев до 1000°C @ 50°C/мин", "Heating till 1000°C @ 50°C/min"},
                      StepCase{6, "Выдержка 4 часа", "Holding 4 hours"},
                      StepCase{7, "Охлаждение до 400°C", "Cooling till 400°C"},
                      StepCase{8, "Открывание камеры", "Chamber opening"},
                      StepCase{9, "Открывание камеры", "Chamber opening"},
                      StepCase{10, "Обжиг завершён!", "Firing finished!"},
                      StepCase{11, "Обжиг завершён!", "Firing finished!"},
                      StepCase{12, "!WRONG!", "!WRONG!"}, StepCase{255, "!WRONG!", "!WRONG!"}));

// 2·3600 + 5·60 + 9 = 7509 s shows as 2:05:09, and 65535 s = 18·3600 + 12·60 + 15 shows as
// 18:12:15. The hours are not zero-padded.
TEST(HeaterFiringViewTest, showsTheStepNumberTheTemperatureAndTheElapsedTime) {
    const HeaterFiringView russian =
        heaterFiringView(5, 987, 2 * 3600 + 5 * 60 + 9, catalogueIn(Language::Russian));
    const HeaterFiringView english =
        heaterFiringView(11, 1000, 65535, catalogueIn(Language::English));

    EXPECT_EQ(russian.label, "Участок 5");
    EXPECT_EQ(russian.note, "T=987°C t=2:05:09");
    EXPECT_EQ(english.label, "Zone 11");
    EXPECT_EQ(english.note, "T=1000°C t=18:12:15");
}

} // namespace
} // namespace krn
