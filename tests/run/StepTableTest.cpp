/*
 * Checks the step table built from a layer. stepTexts gives one text row per step in the
 * catalogue's language, stepRowColour gives the background of a row, and stepProgress gives the
 * rows a zone has passed as a bit mask with its count. Firing layers give 15 rows and pressing
 * layers 5, and rows past the end get no colour.
 */
#include "run/StepTable.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

// A firing layer whose parameter n holds 100 + n, so every number in a row names its parameter;
// the hold (P12) is 125 s and P2 is 0.
ProgParam firingLayer() {
    ProgParam layer;
    for (std::size_t n = 0; n < layer.values.size(); ++n)
        layer.values[n] = static_cast<std::uint16_t>(100 + n);
    layer.values[2] = 0;
    // 125 s prints as "2 min 5 sec", because the hold row splits P12 into minutes and seconds.
    layer.values[12] = 125;
    return layer;
}

ProgParam pressingLayer() {
    ProgParam layer = ProgParam::newPressingLayer();
    // P0 is the preparedness temperature, P1 the firing temperature and P2 its rate; P3/P4 and
    // P5/P6 are the firing and pressing holds in minutes and seconds, and P7 is the opening time
    // in minutes, as the rows below show.
    layer.values = {700, 920, 60, 2, 0, 1, 30, 3};
    return layer;
}

// Row 1 reads P1 and P0, row 3 reads P2 and P3, and rows 0 and 8 carry no numbers.
TEST(StepTable, firingRowsInBothLanguages) {
    const std::vector<std::string> ru = {
        "Подготовка к выполнению программы",
        "Время 101 мин на Т предсушки, 100°C",
        "Нагрев камеры до Т сушки, 104°C",
        "Закрывание камеры на уровень 0% за 103 мин",
        "Время 105 мин на Т сушки, 104°C",
        "Нагрев камеры до Т предварительного нагрева, 108°C",
        "Закрывание камеры на уровень 106% за 107 мин",
        "Время 109 мин на Т предварительного нагрева, 108°C",
        "Закрывание камеры",
        "Нагрев камеры до Т обжига, 110°C со скоростью 111°C/мин",
        "Обжиг 2 мин 5 сек на Т нагрева, 110°C",
        "Охлаждение камеры до Т охлаждения, 113°C за 114 мин",
        "Закалка 115 мин на Т охлаждения, 113°C",
        "Охлаждение камеры до Т открывания, 116°C",
        "Открывание камеры за 117 мин",
    };
    const std::vector<std::string> en = {
        "Prepare to program work",
        "Time 101 min at T predrying, 100°C",
        "Heating chamber for T drying, 104°C",
        "Closing chamber at level 0% for 103 min",
        "Time 105 min at T drying, 104°C",
        "Heating chamber for T preheating, 108°C",
        "Closing chamber at level 106% for 107 min",
        "Time 109 min at T preheating, 108°C",
        "Chamber closing",
        "Heating chamber for T firing, 110°C at speed 111°C/min",
        "Firing 2 min 5 sec at T heating, 110°C",
        "Cooling chamber for T cooling, 113°C for 114 min",
        "Tempering 115 min at T cooling, 113°C",
        "Cooling chamber for T opening, 116°C",
        "Opening chamber for 117 min",
    };
    EXPECT_EQ(stepTexts(firingLayer(), Language::Russian), ru);
    EXPECT_EQ(stepTexts(firingLayer(), Language::English), en);
}

TEST(StepTable, pressingRowsInBothLanguages) {
    const std::vector<std::string> ru = {
        "Нагрев камеры до Т готовности, 700°C",
        "Нагрев камеры до Т обжига, 920°C со скоростью 60°C/мин",
        "Обжиг 2 мин 0 сек на Т нагрева, 920°C",
        "Прессование 1 мин 30 сек на Т нагрева, 920°C",
        "Открывание камеры за 3 мин",
    };
    const std::vector<std::string> en = {
        "Heating chamber for T preparedness, 700°C",
        "Heating chamber for T firing, 920°C at speed 60°C/min",
        "Firing 2 min 0 sec at T heating, 920°C",
        "Pressing 1 min 30 sec at T heating, 920°C",
        "Opening chamber for 3 min",
    };
    EXPECT_EQ(stepTexts(pressingLayer(), Language::Russian), ru);
    EXPECT_EQ(stepTexts(pressingLayer(), Language::English), en);
}

// A default layer is all zeros; 59 s stays under a minute and prints as 0 min 59 sec.
TEST(StepTable, aHoldUnderAMinuteAndAllZerosPrintZeros) {
    ProgParam layer;
    EXPECT_EQ(stepTexts(layer, Language::Russian).at(10), "Обжиг 0 мин 0 сек на Т нагрева, 0°C");
    layer.values[12] = 59;
    EXPECT_EQ(stepTexts(layer, Language::English).at(10), "Firing 0 min 59 sec at T heating, 0°C");
}

// Row 0 and any row past the last have no colour; pressing rows 1 and 4 take the same values as
// firing rows 1 and 10.
TEST(StepTable, rowColoursAreTheStageColoursWithRowZeroLeftToTheWindow) {
    struct Case {
        bool pressing;
        std::size_t row;
        std::optional<std::uint32_t> colour;
    };
    const Case cases[] = {
        {false, 0, std::nullopt}, {false, 1, 0xFFBBF6},  {false, 4, 0xFDFEBA},
        {false, 10, 0xC1FEBA},    {false, 14, 0xCCBAFF}, {false, 15, std::nullopt},
        {true, 0, std::nullopt},  {true, 1, 0xFFBBF6},   {true, 4, 0xC1FEBA},
        {true, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.pressing ? " pressing" : " firing"));
        EXPECT_EQ(stepRowColour(c.pressing ? pressingLayer() : firingLayer(), c.row), c.colour);
    }
}

// The mask sets one low bit for each row passed, e.g. firing zone 12 gives 0x03FF for 10 rows.
// Zone 31 lies beyond the table and keeps zone 19's state, and pressing zone 12 has passed 2 rows.
TEST(StepTable, progressFollowsTheZonesPassed) {
    struct Case {
        bool pressing;
        std::uint8_t zone;
        QuickTableState table;
    };
    const Case cases[] = {
        {false, 0, {0x0000, 0}},   {false, 3, {0x0001, 1}},   {false, 12, {0x03FF, 10}},
        {false, 17, {0x1FFF, 13}}, {false, 19, {0x7FFF, 14}}, {false, 31, {0x7FFF, 14}},
        {true, 0, {0x0000, 0}},    {true, 7, {0x0001, 1}},    {true, 12, {0x0003, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zone) + (c.pressing ? " pressing" : " firing"));
        EXPECT_EQ(stepProgress(c.pressing ? pressingLayer() : firingLayer(), c.zone), c.table);
    }
}

} // namespace
} // namespace krn
