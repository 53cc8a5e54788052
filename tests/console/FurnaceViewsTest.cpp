#include "link/wire/FurnaceViews.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

constexpr Language ru = Language::Russian;
constexpr Language en = Language::English;

struct TextCase {
    unsigned code;
    std::string russian;
    std::string english;
};

TEST(FurnaceViews, modelPanelShowsNameAndFirmware) {
    const TextCase cases[] = {
        {11, "КРН 4.1 v: 3.07", "KRN 4.1 v: 3.07"},
        {12, "КРН 4.1K v: 3.07", "KRN 4.1K v: 3.07"},
        {13, "КРН 4.2 v: 3.07", "KRN 4.2 v: 3.07"},
        {14, "КРН 4.3 v: 3.07", "KRN 4.3 v: 3.07"},
        {15, "КРН 2.0 ГРАНДЕ v: 3.07", "KRN 2.0 GRANDE v: 3.07"},
        {16, "КРН 2.1 ГРАНДЕ v: 3.07", "KRN 2.1 GRANDE v: 3.07"},
        {21, "КРН 2.0 ТАБЛЕТ v: 3.07", "KRN 2.0 TABLET v: 3.07"},
        {22, "КРН 2.0 ТАБЛЕТ-ПРЕСС v: 3.07", "KRN 2.0 TABLET-PRESS v: 3.07"},
        {23, "КРН 2.0 СТУДИО v: 3.07", "KRN 2.0 STUDIO v: 3.07"},
        {24, "КРН 2.0 СТУДИО-ПРЕСС v: 3.07", "KRN 2.0 STUDIO-PRESS v: 3.07"},
        {25, "КРН 2.0 РОБАСТ v: 3.07", "KRN 2.0 ROBUST v: 3.07"},
        {26, "КРН 2.0 РОБАСТ-ПРЕСС v: 3.07", "KRN 2.0 ROBUST-PRESS v: 3.07"},
        {17, "Unknown", "Unknown"},
        {20, "Unknown", "Unknown"},
        {0, "Unknown", "Unknown"},
    };
    for (const TextCase& c : cases) {
        FurnaceStatus status;
        status.modelCode = static_cast<std::uint8_t>(c.code);
        status.firmwareMajor = 3;
        status.firmwareMinor = 7;
        const auto russian = furnacePanel(FurnacePanel::Model, status, ru);
        const auto english = furnacePanel(FurnacePanel::Model, status, en);
        ASSERT_TRUE(russian && english);
        EXPECT_EQ(russian->text, c.russian);
        EXPECT_EQ(english->text, c.english);
        EXPECT_EQ(russian->width, c.russian == "Unknown" ? 60 : 100);
    }
}

TEST(FurnaceViews, firstPanelBeforeAnyReplyAndWithoutFurnace) {
    const FurnaceStatus status;
    EXPECT_FALSE(furnacePanel(FurnacePanel::Empty, status, ru));
    const auto russian = furnacePanel(FurnacePanel::NoFurnace, status, ru);
    const auto english = furnacePanel(FurnacePanel::NoFurnace, status, en);
    ASSERT_TRUE(russian && english);
    EXPECT_EQ(russian->text, "Нет печи");
    EXPECT_EQ(english->text, "No furnace");
    EXPECT_EQ(english->width, 70);
}

TEST(FurnaceViews, firmwareMinorHasTwoDigits) {
    FurnaceStatus status;
    status.modelCode = 23;
    status.firmwareMajor = 10;
    status.firmwareMinor = 123;
    EXPECT_EQ(furnacePanel(FurnacePanel::Model, status, en)->text, "KRN 2.0 STUDIO v: 10.123");
}

TEST(FurnaceViews, modeTextsInBothLanguages) {
    const TextCase cases[] = {
        {0, "поддержание", "T°C Support"},
        {10, "автотест", "Autotest"},
        {16, "калибр. двигателя", "Drive calibration"},
        {21, "калибр. вакуума", "Vacuum calibration"},
        {22, "настройка защиты", "Overheat adjustment"},
        {26, "ОШИБКА", "ERROR"},
        {30, "завершение", "Finish"},
        {32, "программа", "Program"},
        {34, "ночной", "Standby"},
        {35, "упр. вентилятором", "Fan control"},
        {36, "спящий", "Night"},
        {37, "обжиг нагревателя", "Heater firing"},
        {1, "1", "1"},
        {255, "255", "255"},
    };
    for (const TextCase& c : cases) {
        const auto mode = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(modeText(mode, ru), c.russian);
        EXPECT_EQ(modeText(mode, en), c.english);
    }
}

TEST(FurnaceViews, errorTextsCarryTheirNumberLine) {
    const TextCase cases[] = {
        {0, "#0\nНеисправен симистор", "#0\nTriac Defective!"},
        {4, "#4\nНеисправен привод!\n\nПроверьте:\n1.ремень\n2.конечники\n3.мотор",
         "#4\nDrive Defective!\n\n Examine:\n1.belt\n2.finite state switches\n3.motor"},
        {12, "#12\nСработала защита от перегрева", "#12\nOverheating!"},
        {13, "Ошибка!", "Error!"},
        {17, "#17\nНеисправность нагревателя/термопары", "#17\nThermocouple/Heating Defective!"},
        {18, "#18\nОтсутствует генерация RTC", "#18\nОтсутствует генерация RTC"},
        {19, "#19\nОшибка!", "#19\nError!"},
        {250, "#250\nОшибка!", "#250\nError!"},
    };
    for (const TextCase& c : cases) {
        const auto number = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(errorText(number, ru), c.russian);
        EXPECT_EQ(errorText(number, en), c.english);
    }
}

TEST(FurnaceViews, panelsWaitForTheirReplies) {
    FurnaceStatus status;
    EXPECT_FALSE(modePanel(status, en));
    EXPECT_FALSE(zonePanel(status));
    EXPECT_FALSE(zoneTimePanel(status));
    EXPECT_FALSE(standbyImage(status));
    status.mode = 34;
    status.modeReceived = true;
    status.zone = 12;
    status.statusReceived = true;
    status.zoneTime = 605;
    status.zoneTimeReceived = true;
    EXPECT_EQ(modePanel(status, ru), "ночной");
    EXPECT_EQ(zonePanel(status), "12");
    EXPECT_EQ(zoneTimePanel(status), "10:05");
}

TEST(FurnaceViews, minutesAndSeconds) {
    EXPECT_EQ(minutesSecondsText(0), "0:00");
    EXPECT_EQ(minutesSecondsText(59), "0:59");
    EXPECT_EQ(minutesSecondsText(61), "1:01");
    EXPECT_EQ(minutesSecondsText(65535), "1092:15");
}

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
        EXPECT_EQ(economyHint(c.economy, ru), c.hintRu);
        EXPECT_EQ(economyHint(c.economy, en), c.hintEn);
    }
}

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
        EXPECT_EQ(chamberLabel(status.stateBits, ru), c.mainRu);
        EXPECT_EQ(chamberLabel(status.stateBits, en), c.mainEn);
        EXPECT_EQ(quickChamberLine(status, ru)->text, c.quickRu);
        EXPECT_EQ(quickChamberLine(status, en)->text, c.quickEn);
        EXPECT_EQ(quickChamberLine(status, en)->colour, c.colour);
        EXPECT_EQ(chamberMoving(status.stateBits), c.state == 1 || c.state == 2);
    }
}

TEST(FurnaceViews, chamberStatesBeyondTheTableLeaveTheLabels) {
    FurnaceStatus status;
    for (std::uint8_t state = 5; state < 8; ++state) {
        status.stateBits = state;
        EXPECT_FALSE(chamberLabel(status.stateBits, ru));
        EXPECT_FALSE(quickChamberLine(status, en));
    }
}

TEST(FurnaceViews, quickSwitchLinesAreRedWhileOn) {
    FurnaceStatus status;
    status.stateBits = 0x20; // heater only
    EXPECT_EQ(quickHeaterLine(status, ru).text, "Нагрев: включен");
    EXPECT_EQ(quickHeaterLine(status, ru).colour, LabelColour::Red);
    EXPECT_EQ(quickPumpLine(status, ru).text, "Насос: выключен");
    EXPECT_EQ(quickPumpLine(status, ru).colour, LabelColour::WindowText);
    EXPECT_EQ(quickPressLine(status, en).text, "Press: OFF");
    status.stateBits = 0x48; // pump and press
    EXPECT_EQ(quickHeaterLine(status, en).text, "Heat: OFF");
    EXPECT_EQ(quickPumpLine(status, en).text, "Pump: ON");
    EXPECT_EQ(quickPumpLine(status, en).colour, LabelColour::Red);
    EXPECT_EQ(quickPressLine(status, ru).text, "Пресс: включен");
}

TEST(FurnaceViews, quickModeLineShowsPauseInRed) {
    FurnaceStatus status;
    status.mode = 32;
    EXPECT_EQ(quickModeLine(status, ru).text, "Режим: программа");
    EXPECT_EQ(quickModeLine(status, en).text, "Mode: Program");
    EXPECT_EQ(quickModeLine(status, en).colour, LabelColour::WindowText);
    status.paused = 1;
    EXPECT_EQ(quickModeLine(status, ru).text, "Режим: ПАУЗА");
    EXPECT_EQ(quickModeLine(status, en).text, "Mode: PAUSE");
    EXPECT_EQ(quickModeLine(status, en).colour, LabelColour::Red);
}

TEST(FurnaceViews, standbyImageFollowsTheLamp) {
    FurnaceStatus status;
    status.standbyLampReceived = true;
    EXPECT_EQ(standbyImage(status), 0);
    status.standbyLamp = true;
    EXPECT_EQ(standbyImage(status), 1);
}

TEST(FurnaceViews, temperatureGaugeIsLimitedToFullScale) {
    EXPECT_EQ(temperatureGauge(0), 0);
    EXPECT_EQ(temperatureGauge(600), 50);
    EXPECT_EQ(temperatureGauge(1199), 99);
    EXPECT_EQ(temperatureGauge(1500), 100);
    EXPECT_EQ(temperatureGauge(65535), 100);
}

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

TEST(FurnaceViews, unknownModelText) {
    EXPECT_EQ(unknownModelText(19, ru), "Неизвестный тип печи (id=19).");
    EXPECT_EQ(unknownModelText(0, en), "Unknown furnace model (id=0).");
}

} // namespace
} // namespace krn
