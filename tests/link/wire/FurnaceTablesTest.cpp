/*
 * Pins the exact texts FurnaceTables gives for the first panel, modes and errors in Russian and in
 * English. Each test builds a FurnaceStatus or a code, calls one lookup in both languages and
 * compares whole strings, so a changed space or line break fails. Unknown codes sit beside the
 * known ones to fix each lookup's fallback: "Unknown" for a model, the decimal code for a mode,
 * and a generic numbered text for an error.
 */
#include "link/wire/FurnaceTables.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kEn = Language::English;

struct TextCase {
    unsigned code;
    std::string russian;
    std::string english;
};

// Known model codes are 11 to 16 and 21 to 26. The gaps 17 and 20, and zero, fall back to
// "Unknown", and modelName must be empty for exactly those.
TEST(FurnaceTables, firstPanelNamesTheModelAndItsFirmware) {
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
        // Firmware 3 and 7 is shown as "3.07" because the minor number is padded to two digits.
        status.firmwareMajor = 3;
        status.firmwareMinor = 7;
        EXPECT_EQ(furnacePanelText(FurnacePanel::Model, status, kRu), c.russian);
        EXPECT_EQ(furnacePanelText(FurnacePanel::Model, status, kEn), c.english);
        EXPECT_EQ(modelName(status.modelCode).has_value(), c.russian != "Unknown") << c.code;
    }
}

TEST(FurnaceTables, firstPanelBeforeAnyReplyAndWithoutFurnace) {
    const FurnaceStatus status;
    // Empty yields no text at all, so the result tests false. NoFurnace has a text even on a
    // default status.
    EXPECT_FALSE(furnacePanelText(FurnacePanel::Empty, status, kRu));
    EXPECT_EQ(furnacePanelText(FurnacePanel::NoFurnace, status, kRu), "Нет печи");
    EXPECT_EQ(furnacePanelText(FurnacePanel::NoFurnace, status, kEn), "No furnace");
}

TEST(FurnaceTables, firmwareMinorHasTwoDigitsAtLeast) {
    FurnaceStatus status;
    status.modelCode = 23;
    status.firmwareMajor = 10;
    // 123 keeps all three digits. Padding only raises shorter numbers to two digits, so 0 becomes
    // "00".
    status.firmwareMinor = 123;
    EXPECT_EQ(furnacePanelText(FurnacePanel::Model, status, kEn), "KRN 2.0 STUDIO v: 10.123");
    status.firmwareMinor = 0;
    EXPECT_EQ(furnacePanelText(FurnacePanel::Model, status, kEn), "KRN 2.0 STUDIO v: 10.00");
}

// Codes without a name, such as 1 and 255, are shown as their decimal number in both languages.
TEST(FurnaceTables, modeTextsInBothLanguages) {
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
        const auto mode = static_cast<FurnaceMode>(c.code);
        EXPECT_EQ(modeText(mode, kRu), c.russian);
        EXPECT_EQ(modeText(mode, kEn), c.english);
    }
}

TEST(FurnaceTables, everyNamedModeHasItsName) {
    const FurnaceMode modes[] = {
        FurnaceMode::Support,
        FurnaceMode::Autotest,
        FurnaceMode::DriveCalibration,
        FurnaceMode::VacuumCalibration,
        FurnaceMode::OverheatAdjustment,
        FurnaceMode::Error,
        FurnaceMode::Finish,
        FurnaceMode::Program,
        FurnaceMode::Standby,
        FurnaceMode::FanControl,
        FurnaceMode::Night,
        FurnaceMode::HeaterFiring,
    };
    // A named mode whose English text equals its own number would mean the lookup fell through to
    // the numeric fallback.
    for (const FurnaceMode mode : modes)
        EXPECT_NE(modeText(mode, kEn), std::to_string(code(mode))) << int{code(mode)};
}

// Known errors start with "#n" and a newline before the message. 19 and 250 get the generic text
// under their number line, 13 gets the generic text with no number line, and 18 has the same text
// in both languages.
TEST(FurnaceTables, errorTextsCarryTheirNumberLine) {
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
        EXPECT_EQ(errorText(number, kRu), c.russian);
        EXPECT_EQ(errorText(number, kEn), c.english);
    }
}

TEST(FurnaceTables, unknownModelText) {
    // The sentence embeds the raw id, zero included.
    EXPECT_EQ(unknownModelText(19, kRu), "Неизвестный тип печи (id=19).");
    EXPECT_EQ(unknownModelText(0, kEn), "Unknown furnace model (id=0).");
}

} // namespace
} // namespace krn
