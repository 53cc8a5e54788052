/*
 * Tests reportPage, which builds a report's text lines in Russian or English from a furnace line,
 * a FurnaceStatus, a user, a date and time, mass and layer names, and a layer. It also tests
 * consoleDateTimeText. The firing and pressing layers below give known numbers that can be traced
 * into the printed lines, and linesOf flattens a page so a whole report compares as one vector.
 */
#include "run/report/ReportPage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

// Model 23 with firmware 2.05; the heater has worked 12 345 678 thousandths of an hour.
FurnaceStatus furnaceOf(std::uint8_t modelCode) {
    FurnaceStatus furnace;
    furnace.modelCode = modelCode;
    furnace.serialNumber = 1234;
    furnace.firmwareMajor = 2;
    furnace.firmwareMinor = 5;
    furnace.controllerParams[0] = 0x4E;
    furnace.controllerParams[1] = 0x61;
    furnace.controllerParams[2] = 0xBC;
    furnace.controllerParams[3] = 0x00;
    return furnace;
}

// Twenty values in the order the firing groups print them. For example, 125 prints as 2:05 mm:ss
// for the firing time, and 450 and 929 print as the vacuum's on and off.
ProgParam firing() {
    ProgParam layer;
    layer.values = {450, 2,  40,  3,   500, 4, 60,  5, 650, 6,
                    930, 55, 125, 650, 7,   8, 600, 9, 450, 929};
    return layer;
}

// kPressingFlag makes the page a pressing report. The pairs 2 and 30, and 1 and 15, print as
// minutes and seconds.
ProgParam pressing() {
    ProgParam layer;
    layer.flags = ProgParam::kPressingFlag;
    layer.values = {500, 900, 60, 2, 30, 1, 15, 3};
    return layer;
}

// Lines are listed in page order, with each group's title followed by its line.
std::vector<std::string> linesOf(const ReportPage& page) {
    std::vector<std::string> lines{
        page.documentTitle, page.title,    page.furnaceLine, page.userLine,
        page.dateLine,      page.massLine, page.layerLine,   page.parametersHeading};
    for (const ReportGroup& group : page.groups) {
        lines.push_back(group.title);
        lines.push_back(group.line);
    }
    lines.push_back(page.profileHeading);
    return lines;
}

struct PageCase {
    Language language;
    ProgParam layer;
    std::vector<std::string> lines;
};

// Two layers in two languages. The mass and layer names are printed as given, even on English
// pages. Firing gives eight groups, the last for vacuum, and pressing gives five. The date drops
// the 250 ms.
TEST(ReportPage, everyLineOfAFiringAndAPressingReportInBothLanguages) {
    const PageCase cases[] = {
        {Language::Russian,
         firing(),
         {"KRN Firing Report",
          "Studio 23 v2.05",
          "SN: 001234 | FW: 2.05 | Наработка ТЭНа: 12345",
          "Пользователь: Lab1",
          "Дата отчёта: 05.03.2013 14:07:05",
          "Масса: Дентин",
          "Слой: A2",
          "Параметры обжига:",
          "1.Предварительная сушка",
          "Температура 450 °C    Время 2 мин",
          "2.Сушка",
          "Уровень 40 %    Закрывание 3 мин    Температура 500 °C    Время 4 мин",
          "3.Предварительный нагрев",
          "Уровень 60 %    Закрывание 5 мин    Температура 650 °C    Время 6 мин",
          "4.Нагрев",
          "Температура 930 °C    Скорость 55 °C/мин    Обжиг 2:05 мм:сс",
          "5.Охлаждение",
          "Температура 650 °C    Время 7 мин",
          "6.Закалка",
          "Время 8 мин",
          "7.Открывание",
          "Температура 600 °C    Время 9 мин",
          "Вакуум",
          "Включение 450 °C    Выключение 929 °C",
          "Термопрофиль:"}},
        {Language::English,
         firing(),
         {"KRN Firing Report",
          "Studio 23 v2.05",
          "SN: 001234 | FW: 2.05 | Heater worktime: 12345",
          "User: Lab1",
          "Report date: 05.03.2013 14:07:05",
          "Mass: Дентин",
          "Layer: A2",
          "Firing parameters:",
          "1.Predrying",
          "Temperature 450 °C    Time 2 min",
          "2.Drying",
          "Level 40 %    Closing 3 min    Temperature 500 °C    Time 4 min",
          "3.Preheating",
          "Level 60 %    Closing 5 min    Temperature 650 °C    Time 6 min",
          "4.Heating",
          "Temperature 930 °C    Speed 55 °C/min    Firing 2:05 mm:ss",
          "5.Cooling",
          "Temperature 650 °C    Time 7 min",
          "6.Tempering",
          "Time 8 min",
          "7.Opening",
          "Temperature 600 °C    Time 9 min",
          "Vacuum",
          "On 450 °C    Off 929 °C",
          "Thermoprofile:"}},
        {Language::Russian,
         pressing(),
         {"KRN Pressing Report", "Studio 23 v2.05", "SN: 001234 | FW: 2.05 | Наработка ТЭНа: 12345",
          "Пользователь: Lab1", "Дата отчёта: 05.03.2013 14:07:05", "Масса: Дентин", "Слой: A2",
          "Параметры обжига:", "1.Готовность", "Температура 500 °C", "2.Нагрев",
          "Температура 900 °C    Скорость 60 °C/мин", "3.Обжиг", "Время 2 мин 30 сек",
          "4.Прессование", "Время 1 мин 15 сек", "5.Открывание", "Время 3 мин", "Термопрофиль:"}},
        {Language::English,
         pressing(),
         {"KRN Pressing Report", "Studio 23 v2.05",
          "SN: 001234 | FW: 2.05 | Heater worktime: 12345", "User: Lab1",
          "Report date: 05.03.2013 14:07:05", "Mass: Дентин", "Layer: A2",
          "Firing parameters:", "1.Preparedness", "Temperature 500 °C", "2.Heating",
          "Temperature 900 °C    Speed 60 °C/min", "3.Firing", "Time 2 min 30 sec", "4.Pressing",
          "Time 1 min 15 sec", "5.Opening", "Time 3 min", "Thermoprofile:"}},
    };
    const FurnaceStatus furnace = furnaceOf(23);
    for (const PageCase& c : cases) {
        // The arguments are the furnace line, the furnace, the user, the date as year, month, day,
        // hour, minute, second, millisecond, the mass and layer names, then the layer.
        const ReportPage page = reportPage({"Studio 23 v2.05",
                                            furnace,
                                            "Lab1",
                                            {2013, 3, 5, 14, 7, 5, 250},
                                            {"Дентин", "A2"},
                                            c.layer},
                                           c.language);
        EXPECT_EQ(linesOf(page), c.lines);
        // page.pressing follows the layer's own isPressing.
        EXPECT_EQ(page.pressing, c.layer.isPressing());
    }
}

// Model 20 prints no serial part. From model 21 on, 1234 is zero-padded to 001234, while 1234567
// prints in full.
TEST(ReportPage, onlyModelsFrom21OnPrintTheirSerialNumberInAtLeastSixDigits) {
    struct Case {
        std::uint8_t model;
        std::uint32_t serial;
        std::string line;
    };
    const Case cases[] = {
        {20, 1234, "FW: 2.05 | Heater worktime: 12345"},
        {21, 1234, "SN: 001234 | FW: 2.05 | Heater worktime: 12345"},
        {21, 1234567, "SN: 1234567 | FW: 2.05 | Heater worktime: 12345"},
    };
    const ProgParam layer = firing();
    for (const Case& c : cases) {
        FurnaceStatus furnace = furnaceOf(c.model);
        furnace.serialNumber = c.serial;
        const ReportPage page =
            reportPage({"", furnace, "", {2013, 3, 5, 14, 7, 5, 0}, {}, layer}, Language::English);
        EXPECT_EQ(page.furnaceLine, c.line) << int(c.model);
    }
}

// Without kVacuumOffIsTime, value 19 prints in °C. With it, value 19 prints as minutes and
// seconds: 125 gives 2:05 and 60 gives 1:00. The size is asserted so back() is the vacuum group.
TEST(ReportPage, theVacuumSwitchOffIsPrintedAsTheEditorShowsIt) {
    struct Case {
        Language language;
        std::uint8_t flags;
        std::uint16_t value;
        std::string line;
    };
    const Case cases[] = {
        {Language::Russian, 0, 929, "Включение 450 °C    Выключение 929 °C"},
        {Language::English, 0, 929, "On 450 °C    Off 929 °C"},
        {Language::Russian, ProgParam::kVacuumOffIsTime, 125,
         "Включение 450 °C    Выключение 2:05 мм:сс"},
        {Language::English, ProgParam::kVacuumOffIsTime, 60, "On 450 °C    Off 1:00 mm:ss"},
    };
    const FurnaceStatus furnace = furnaceOf(23);
    for (const Case& c : cases) {
        ProgParam layer = firing();
        layer.flags = c.flags;
        layer.values[19] = c.value;
        const ReportPage page =
            reportPage({"", furnace, "", {2013, 3, 5, 14, 7, 5, 0}, {}, layer}, c.language);
        ASSERT_EQ(page.groups.size(), 8u);
        EXPECT_EQ(page.groups.back().line, c.line);
    }
}

// Day, month and time are zero-padded, and the milliseconds are dropped.
TEST(ReportPage, theDateIsTheConsolesDateAndTimeText) {
    EXPECT_EQ(consoleDateTimeText({2013, 3, 5, 14, 7, 5, 999}), "05.03.2013 14:07:05");
    EXPECT_EQ(consoleDateTimeText({2024, 12, 31, 0, 0, 0, 0}), "31.12.2024 00:00:00");
}

} // namespace
} // namespace krn
