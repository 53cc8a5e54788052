/*
 * Tests zoneRow, which gives the row a firing or pressing run shows for each zone number. A row
 * holds a bilingual text template, the zone it is shown as, four flags and a change to the quick
 * table. expectRow renders each row's text against numberedLayer, so every number printed can be
 * traced to a parameter. It also applies the row's quick change to kBefore and compares every
 * field with one ZoneCase. Zones past each table's end give no row, and neither does a run of kind
 * None.
 */
#include "run/ZoneTable.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace krn {
namespace {

// A layer whose parameter n holds 100 + n, so every number in a text names its parameter.
ProgParam numberedLayer() {
    ProgParam layer;
    // The loop runs over the layer's own value count, so parameter 17 holds 117, which is the
    // figure firing zone 18's opening text shows.
    for (std::size_t n = 0; n < layer.values.size(); ++n)
        layer.values[n] = static_cast<std::uint16_t>(100 + n);
    return layer;
}

// The quick table a zone finds: rows 8 and 10 ticked, row 3 selected.
constexpr QuickTableState kBefore{0x0500, 3};

// The expected row for one zone. finishes and stopsUpload are left out because only each table's
// last zone sets them, and expectRow takes them as arguments.
struct ZoneCase {
    std::uint8_t zone;
    const char* ru; // "": the zone has no text of its own
    const char* en;
    // The zone number the row is displayed as. It can differ from the zone itself: firing zones 0
    // to 2 all show as 2, and firing zone 13 shows as 14.
    std::uint8_t shownAs;
    bool startsRecording;
    bool callsTotalScale;
    // Compared with nextQuickTable(row->quick, kBefore), so an entry equal to kBefore means the
    // row leaves the quick table as it found it.
    QuickTableState quick; // after kBefore
};

void expectRow(RunKind kind, const ZoneCase& c, bool finishes, bool stopsUpload) {
    // Labels every failure below with its zone, since the tests call this helper in loops.
    SCOPED_TRACE("zone " + std::to_string(c.zone));
    const std::optional<ZoneRow> row = zoneRow(kind, c.zone);
    // A fatal failure here returns from this helper only, and the caller's loop goes on to the
    // next zone.
    ASSERT_TRUE(row.has_value());
    // Both languages are rendered from the same template and the same layer, so a wrong parameter
    // index shows up in both texts.
    EXPECT_EQ(zoneText(row->text, numberedLayer(), Language::Russian), c.ru);
    EXPECT_EQ(zoneText(row->text, numberedLayer(), Language::English), c.en);
    EXPECT_EQ(row->shownAs, c.shownAs);
    EXPECT_EQ(row->startsRecording, c.startsRecording);
    EXPECT_EQ(row->callsTotalScale, c.callsTotalScale);
    EXPECT_EQ(row->finishes, finishes);
    EXPECT_EQ(row->stopsUpload, stopsUpload);
    // The row's quick change is applied to the fixed kBefore, so the expected value shows whether
    // a row replaces, extends or keeps the ticked rows.
    EXPECT_EQ(nextQuickTable(row->quick, kBefore), c.quick);
}

// Shared by firing zones 0 to 2 and pressing zones 0 to 6, which all read as preparation.
constexpr const char* kPrepareRu = "Подготовка к выполнению программы";
constexpr const char* kPrepareEn = "Prepare to program work";
// Shared by the final zone of each run kind: firing zone 19 and pressing zone 12.
constexpr const char* kFinishedRu = "Программа завершена";
constexpr const char* kFinishedEn = "Program finished";

// In the firing table, recording starts at zone 3 and stops after zone 12. Zones 13 and 14 read
// and show the same. From zone 3 to zone 18, each quick change drops kBefore's ticks for a run of
// low bits, except zone 17, which keeps the table.
TEST(ZoneTableTest, firingZones) {
    const ZoneCase cases[] = {
        {0, kPrepareRu, kPrepareEn, 2, false, false, {0, 0}},
        {1, kPrepareRu, kPrepareEn, 2, false, false, {0, 0}},
        {2, kPrepareRu, kPrepareEn, 2, false, false, {0, 0}},
        {3,
         "Время 101 мин на Т предсушки, 100°C",
         "Time 101 min at T predrying, 100°C",
         3,
         true,
         false,
         {0x1, 1}},
        {4,
         "Нагрев камеры до Т сушки, 104°C",
         "Heating chamber for T drying, 104°C",
         4,
         true,
         true,
         {0x3, 3}},
        {5,
         "Закрывание камеры на уровень 102% за 103 мин",
         "Closing chamber at level 102% for 103 min",
         5,
         true,
         false,
         {0x7, 2}},
        {6,
         "Время 105 мин на Т сушки, 104°C",
         "Time 105 min at T drying, 104°C",
         6,
         true,
         true,
         {0xF, 4}},
        {7,
         "Нагрев камеры до Т предварительного нагрева, 108°C",
         "Heating chamber for T preheating, 108°C",
         7,
         true,
         true,
         {0x1F, 6}},
        {8,
         "Закрывание камеры на уровень 106% за 107 мин",
         "Closing chamber at level 106% for 107 min",
         8,
         true,
         true,
         {0x3F, 5}},
        {9,
         "Время 109 мин на Т предварительного нагрева, 108°C",
         "Time 109 min at T preheating, 108°C",
         9,
         true,
         true,
         {0x7F, 7}},
        {10, "Закрывание камеры", "Chamber closing", 10, true, true, {0xFF, 8}},
        {11,
         "Нагрев камеры до Т обжига, 110°C со скоростью 111°C/мин",
         "Heating chamber for T firing, 110°C at speed 111°C/min",
         11,
         true,
         true,
         {0x1FF, 9}},
        {12,
         "Обжиг 112 сек на Т нагрева, 110°C",
         "Firing 112 sec at T heating, 110°C",
         12,
         true,
         true,
         {0x3FF, 10}},
        {13,
         "Охлаждение камеры до Т охлаждения, 113°C за 114 мин",
         "Cooling chamber for T cooling, 113°C for 114 min",
         14,
         false,
         true,
         {0x7FF, 11}},
        {14,
         "Охлаждение камеры до Т охлаждения, 113°C за 114 мин",
         "Cooling chamber for T cooling, 113°C for 114 min",
         14,
         false,
         true,
         {0x7FF, 11}},
        {15,
         "Закалка 115 мин на Т охлаждения, 113°C",
         "Tempering 115 min at T cooling, 113°C",
         15,
         false,
         true,
         {0xFFF, 12}},
        {16,
         "Охлаждение камеры до Т открывания, 116°C",
         "Cooling chamber for T opening, 116°C",
         16,
         false,
         true,
         {0x1FFF, 13}},
        {17, "", "", 17, false, true, kBefore},
        {18,
         "Открывание камеры за 117 мин",
         "Opening chamber for 117 min",
         18,
         false,
         true,
         {0x3FFF, 14}},
    };
    // Zones 0 to 18 all neither finish the run nor stop the upload.
    for (const ZoneCase& c : cases)
        expectRow(RunKind::Firing, c, false, false);
    // Zone 19 is the only firing zone that finishes and stops the upload. Its quick state 0x4500
    // is kBefore's 0x0500 with bit 14 added, and row 14 is selected.
    expectRow(RunKind::Firing, {19, kFinishedRu, kFinishedEn, 19, false, true, {0x4500, 14}}, true,
              true);
    // The zone a cyclic run restarts from is firing's last zone.
    EXPECT_EQ(kCyclicRestartZone, 19);
    // Sampled zones after 19, up to 31, have no firing row.
    for (std::uint8_t zone : std::initializer_list<std::uint8_t>{20, 25, 31})
        EXPECT_FALSE(zoneRow(RunKind::Firing, zone).has_value()) << int{zone};
}

// In the pressing table, callsTotalScale is already true from zone 0. Only zones 7 and 8 start
// recording, and zones 9 to 12 leave the quick table at kBefore.
TEST(ZoneTableTest, pressingZones) {
    const ZoneCase cases[] = {
        {0, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {1, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {2, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {3, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {4, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {5, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {6, kPrepareRu, kPrepareEn, 6, false, true, {0, 0}},
        {7,
         "Нагрев камеры до Т обжига, 101°C со скоростью 102°C/мин",
         "Heating chamber for T firing, 101°C at speed 102°C/min",
         7,
         true,
         true,
         {0x1, 1}},
        // Minutes and seconds shown as seconds: 103·60 + 104, 105·60 + 106.
        {8,
         "Обжиг 6284 сек на Т нагрева, 101°C",
         "Firing 6284 sec at T heating, 101°C",
         8,
         true,
         true,
         {0x3, 2}},
        {9, "Прессование 6406 сек на Т нагрева, 101°C", "Pressing 6406 sec at T heating, 101°C", 9,
         false, true, kBefore},
        {10, "Открывание камеры за 107 мин", "Opening chamber for 107 min", 11, false, true,
         kBefore},
        {11, "Открывание камеры за 107 мин", "Opening chamber for 107 min", 11, false, true,
         kBefore},
    };
    for (const ZoneCase& c : cases)
        expectRow(RunKind::Pressing, c, false, false);
    // Pressing's last zone finishes the run but, unlike firing's zone 19, does not stop the
    // upload.
    expectRow(RunKind::Pressing, {12, kFinishedRu, kFinishedEn, 12, false, true, kBefore}, true,
              false);
    // Sampled zones after 12, up to 31, have no pressing row.
    for (std::uint8_t zone : std::initializer_list<std::uint8_t>{13, 19, 31})
        EXPECT_FALSE(zoneRow(RunKind::Pressing, zone).has_value()) << int{zone};
}

// Zone 3 has a row in both tables, yet a run of kind None still gets none.
TEST(ZoneTableTest, noTableWithoutARun) {
    EXPECT_FALSE(zoneRow(RunKind::None, 3).has_value());
}

} // namespace
} // namespace krn
