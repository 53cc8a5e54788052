/*
 * Tests the functions that turn a FurnaceStatus into texts, captions, colours, gauge values and
 * backgrounds for the consoles. Functions returning an optional give nothing until the status
 * carries the matching received flag, or until a value falls inside their table. Each test builds
 * its own status and sets only the fields it checks, so every other field keeps its default.
 */
#include "console/FurnaceViews.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kEn = Language::English;

// Known codes 24 and 11 show the model name and "v: 1.05", with minor 5 padded to two digits, at
// width 100. Unknown codes 17 and 0 show "Unknown" at width 60; NoFurnace is 70 wide, and Empty
// gives no panel.
TEST(FurnaceViews, firstPanelIsWiderForAKnownModel) {
    struct Case {
        FurnacePanel shown;
        std::uint8_t modelCode;
        const char* text;
        int width;
    };
    const Case cases[] = {
        {FurnacePanel::Model, 24, "KRN 2.0 STUDIO-PRESS v: 1.05", 100},
        {FurnacePanel::Model, 11, "KRN 4.1 v: 1.05", 100},
        {FurnacePanel::Model, 17, "Unknown", 60},
        {FurnacePanel::Model, 0, "Unknown", 60},
        {FurnacePanel::NoFurnace, 24, "No furnace", 70},
    };
    for (const Case& c : cases) {
        FurnaceStatus status;
        status.modelCode = c.modelCode;
        status.firmwareMajor = 1;
        status.firmwareMinor = 5;
        const auto panel = furnacePanel(c.shown, status, kEn);
        ASSERT_TRUE(panel) << c.text;
        EXPECT_EQ(panel->text, c.text);
        EXPECT_EQ(panel->width, c.width) << c.text;
    }
    EXPECT_FALSE(furnacePanel(FurnacePanel::Empty, FurnaceStatus{}, kRu));
}

// A default status has no received flags, so every panel is empty. Once the flags are set, Standby
// reads "ночной" in Russian, and zone time 605 seconds becomes 10 minutes 5 seconds.
TEST(FurnaceViews, panelsWaitForTheirReplies) {
    FurnaceStatus status;
    EXPECT_FALSE(modePanel(status, kEn));
    EXPECT_FALSE(zonePanel(status));
    EXPECT_FALSE(zoneTimePanel(status));
    EXPECT_FALSE(standbyImage(status));
    status.mode = FurnaceMode::Standby;
    status.modeReceived = true;
    status.zone = 12;
    status.statusReceived = true;
    status.zoneTime = 605;
    status.zoneTimeReceived = true;
    EXPECT_EQ(modePanel(status, kRu), "ночной");
    EXPECT_EQ(zonePanel(status), "12");
    EXPECT_EQ(zoneTimePanel(status), "10:05");
}

// Seconds are split into minutes and two-digit seconds, with no hour field: 65535 is 1092 × 60 +
// 15.
TEST(FurnaceViews, minutesAndSeconds) {
    EXPECT_EQ(minutesSecondsText(0), "0:00");
    EXPECT_EQ(minutesSecondsText(59), "0:59");
    EXPECT_EQ(minutesSecondsText(61), "1:01");
    EXPECT_EQ(minutesSecondsText(65535), "1092:15");
}

// Economy settings 90 through 95 inclusive are marked with a leading '*' and the ON hint. 89 and
// 96 sit just outside that range.
TEST(FurnaceViews, pumpCaptionMarksEconomyMode) {
    struct Case {
        std::uint8_t economy;
        const char* caption;
        const char* hintRu;
        const char* hintEn;
    };
    const Case cases[] = {
        {0, "P=75%", "Экономичный режим выключен", "Econom mode is OFF"},
        {89, "P=75%", "Экономичный режим выключен", "Econom mode is OFF"},
        {90, "*P=75%", "Экономичный режим включен", "Econom mode is ON"},
        {95, "*P=75%", "Экономичный режим включен", "Econom mode is ON"},
        {96, "P=75%", "Экономичный режим выключен", "Econom mode is OFF"},
    };
    for (const Case& c : cases) {
        FurnaceStatus status;
        status.vacuum = 75;
        status.economySetting = c.economy;
        EXPECT_EQ(pumpCaption(status), c.caption) << int{c.economy};
        EXPECT_EQ(economyHint(c.economy, kRu), c.hintRu);
        EXPECT_EQ(economyHint(c.economy, kEn), c.hintEn);
    }
}

// The caption uses displayTemperature, 502, not the raw 507.
TEST(FurnaceViews, temperatureCaptionShowsTheDisplayedTemperature) {
    FurnaceStatus status;
    status.temperature = 507;
    status.displayTemperature = 502;
    EXPECT_EQ(temperatureCaption(status), "T=502°C");
}

struct ChamberCase {
    std::uint8_t state;
    const char* mainRu;
    const char* mainEn;
    const char* quickRu;
    const char* quickEn;
    LabelColour colour;
};

// The low bits carry the chamber state 0–4. 0x68 sets higher bits, which must not change the
// result. Half-open is green, moving states are red, and closed or opened use the window text
// colour.
TEST(FurnaceViews, chamberStatesOnBothConsoles) {
    const ChamberCase cases[] = {
        {0, "Камера приоткрыта", "Chamber half-open", "Камера: приоткрыта", "Chamber: half-open",
         LabelColour::Green},
        {1, "Камера закрывается", "Chamber closing", "Камера: закрывается", "Chamber: closing",
         LabelColour::Red},
        {2, "Камера открывается", "Chamber opening", "Камера: открывается", "Chamber: opening",
         LabelColour::Red},
        {3, "Камера закрыта", "Chamber closed", "Камера: закрыта", "Chamber: closed",
         LabelColour::WindowText},
        {4, "Камера открыта", "Chamber opened", "Камера: открыта", "Chamber: opened",
         LabelColour::WindowText},
    };
    for (const ChamberCase& c : cases) {
        FurnaceStatus status;
        status.stateBits = static_cast<std::uint8_t>(0x68 | c.state); // pump, heater, press on
        EXPECT_EQ(chamberLabel(status, kRu), c.mainRu);
        EXPECT_EQ(chamberLabel(status, kEn), c.mainEn);
        EXPECT_EQ(quickChamberLine(status, kRu)->text, c.quickRu);
        EXPECT_EQ(quickChamberLine(status, kEn)->text, c.quickEn);
        EXPECT_EQ(quickChamberLine(status, kEn)->colour, c.colour);
    }
}

// States 5 to 7 have no table entry, so both chamber functions return nothing.
TEST(FurnaceViews, chamberStatesBeyondTheTableLeaveTheLabels) {
    FurnaceStatus status;
    for (std::uint8_t state = 5; state < 8; ++state) {
        status.stateBits = state;
        EXPECT_FALSE(chamberLabel(status, kRu));
        EXPECT_FALSE(quickChamberLine(status, kEn));
    }
}

// 0x20 alone turns only the heater line on and red. 0x48 turns on pump and press while the heater
// reads OFF; off lines use the window text colour.
TEST(FurnaceViews, quickSwitchLinesAreRedWhileOn) {
    FurnaceStatus status;
    status.stateBits = 0x20; // heater only
    EXPECT_EQ(quickHeaterLine(status, kRu).text, "Нагрев: включен");
    EXPECT_EQ(quickHeaterLine(status, kRu).colour, LabelColour::Red);
    EXPECT_EQ(quickPumpLine(status, kRu).text, "Насос: выключен");
    EXPECT_EQ(quickPumpLine(status, kRu).colour, LabelColour::WindowText);
    EXPECT_EQ(quickPressLine(status, kEn).text, "Press: OFF");
    status.stateBits = 0x48; // pump and press
    EXPECT_EQ(quickHeaterLine(status, kEn).text, "Heat: OFF");
    EXPECT_EQ(quickPumpLine(status, kEn).text, "Pump: ON");
    EXPECT_EQ(quickPumpLine(status, kEn).colour, LabelColour::Red);
    EXPECT_EQ(quickPressLine(status, kRu).text, "Пресс: включен");
}

// A nonzero paused field replaces the mode name with the pause text and turns the line red.
TEST(FurnaceViews, quickModeLineShowsPauseInRed) {
    FurnaceStatus status;
    status.mode = FurnaceMode::Program;
    EXPECT_EQ(quickModeLine(status, kRu).text, "Режим: программа");
    EXPECT_EQ(quickModeLine(status, kEn).text, "Mode: Program");
    EXPECT_EQ(quickModeLine(status, kEn).colour, LabelColour::WindowText);
    status.paused = 1;
    EXPECT_EQ(quickModeLine(status, kRu).text, "Режим: ПАУЗА");
    EXPECT_EQ(quickModeLine(status, kEn).text, "Mode: PAUSE");
    EXPECT_EQ(quickModeLine(status, kEn).colour, LabelColour::Red);
}

// With the lamp reply received, the image index is 0 for off and 1 for on.
TEST(FurnaceViews, standbyImageFollowsTheLamp) {
    FurnaceStatus status;
    status.standbyLampReceived = true;
    EXPECT_EQ(standbyImage(status), 0);
    status.standbyLamp = true;
    EXPECT_EQ(standbyImage(status), 1);
}

// Full scale is 1200: 600 gives 50. 1199 gives 99, so the division truncates. Anything from 1200
// up is held at 100.
TEST(FurnaceViews, temperatureGaugeIsLimitedToFullScale) {
    EXPECT_EQ(temperatureGauge(0), 0);
    EXPECT_EQ(temperatureGauge(600), 50);
    EXPECT_EQ(temperatureGauge(1199), 99);
    EXPECT_EQ(temperatureGauge(1500), 100);
    EXPECT_EQ(temperatureGauge(65535), 100);
}

// The clock fields give hours unpadded, then two-digit minutes and seconds, and day.two-digit
// month.two-digit year. Build year 9 prints as 2009, and the serial is padded to six digits.
TEST(FurnaceViews, clockDateIdentityTexts) {
    FurnaceStatus status;
    status.clock = {9, 5, 7, 3, 4, 25};
    status.buildDay = 1;
    status.buildMonth = 2;
    status.buildYear = 9;
    status.serialNumber = 4321;
    EXPECT_EQ(clockTimeText(status), "9:05:07");
    EXPECT_EQ(clockDateText(status), "3.04.25");
    EXPECT_EQ(buildDateText(status), "1/02/2009");
    EXPECT_EQ(serialNumberText(status), "SN: 004321");
}

// Standby shows grey whatever colour is passed. Otherwise the passed colour is used, or 16775146
// when none is given.
TEST(FurnaceViews, consolesAreGreyOnlyWhileStandbyIsShown) {
    EXPECT_EQ(consoleBackground(true), 0xAAAAAAu);
    EXPECT_EQ(consoleBackground(false), 16775146u);
    EXPECT_EQ(consoleBackground(true, 0x123456), 0xAAAAAAu);
    EXPECT_EQ(consoleBackground(false, 0x123456), 0x123456u);
}

} // namespace
} // namespace krn
