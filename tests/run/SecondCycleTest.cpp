/*
 * Drives SecondCycle's once-a-second tick by hand against a fake link. Each test sets the polled
 * zone, temperature, vacuum or pause flag, calls Timer1secTimer, then checks what the tick left
 * behind: the log, the telemetry samples, the per-slot zone deltas, the quick table, the fake
 * hooks' counters and the snapshot saved at a run's end. The cycle reads the layer through a
 * lambda over the fixture's layer, so a run's flag and layer must both be set before its first
 * tick. The hooks' whileSaving and whileRestarting callbacks tick again from inside a save or a
 * restart, to check that such nested ticks do nothing twice.
 */
#include "run/SecondCycle.h"

#include "run/ZoneDelta.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeSecondCycleHooks.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

// A short layer of each kind; pressing uses the first eight values.
ProgParam walkLayer(RunKind kind) {
    // Pressing starts from newPressingLayer and sets only P0 to P2, which are the preparedness
    // temperature 700, the firing temperature 951 and the heat-up speed of 7 °C/min.
    ProgParam layer = kind == RunKind::Pressing ? ProgParam::newPressingLayer() : ProgParam{};
    if (kind == RunKind::Pressing) {
        layer.values[0] = 700;
        layer.values[1] = 951;
        layer.values[2] = 7;
        return layer;
    }
    // The firing hold (P12) is 30 s, so its row reads "30 сек"; the other values appear in the
    // expected Russian lines, e.g. 930 °C at 50 °C/min for the firing heat-up.
    layer.values = {450, 1, 40, 1, 600, 1, 60, 1, 800, 1, 930, 50, 30, 700, 1, 1, 500, 1, 0, 0};
    return layer;
}

class SecondCycleTest : public ::testing::Test {
protected:
    // Sets the run flag the cycle checks and the layer its lambda returns; with neither set, a
    // tick shows and records nothing, as the last test checks.
    void startRun(RunKind kind) {
        run.set(kind == RunKind::Pressing ? PressingRun : FiringRun);
        layer = walkLayer(kind);
    }
    // Only the zone changes here; temperature, vacuum and pause keep what the test last wrote to
    // the polled status, and each call to Timer1secTimer stands for one second.
    void tickIn(std::uint8_t zone, int seconds = 1) {
        link.status().zone = zone;
        for (int second = 0; second < seconds; ++second)
            cycle.Timer1secTimer();
    }
    // Every zone of the table in turn, `seconds` each.
    void walk(std::uint8_t lastZone, int seconds) {
        // Temperature 400 + 40·zone and vacuum 5·zone tie each sample to its zone, e.g. zone 7
        // reads 680 °C and vacuum 35.
        for (std::uint8_t zone = 0; zone <= lastZone; ++zone) {
            link.status().temperature = static_cast<std::uint16_t>(400 + zone * 40);
            link.status().vacuum = static_cast<std::uint8_t>(zone * 5);
            tickIn(zone, seconds);
        }
    }
    // The log is walked from its end, so the texts come out oldest first, the order in which the
    // expected lists are written.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (auto line = log.lines().rbegin(); line != log.lines().rend(); ++line)
            texts.push_back(line->substr(8)); // after "hh:mm:ss"
        return texts;
    }
    // A sample keeps its zone in the top five bits, so shifting by 11 leaves only the zone.
    std::vector<std::uint8_t> sampleZones() const {
        std::vector<std::uint8_t> zones;
        for (std::uint16_t sample : run.samples.values())
            zones.push_back(static_cast<std::uint8_t>(sample >> 11));
        return zones;
    }

    test::FakeClock clock;
    test::TempFolder logsFolder;
    MessageCatalogue catalogue;
    MessageLog log{clock, logsFolder.path()};
    test::FakeByteSink sink;
    test::FakeDialogs dialogs;
    FurnaceLink link{sink, clock, catalogue, dialogs};
    RunState run;
    ProgParam layer;
    test::FakeSecondCycleHooks hooks;
    ServiceOperation operation;
    RunControl runControl{link, run, operation, log, catalogue};
    // Declared last because it takes references to the members above, which must already be built.
    SecondCycle cycle{{link, run, runControl, log, catalogue,
                       [this]() -> const ProgParam& { return layer; }, hooks}};
};

// One expected run per kind: what a walk up to lastZone must log, how many scale calls the hooks
// see, the first zone that records a sample and the quick table at the end.
struct Walk {
    RunKind kind;
    Language language;
    std::uint8_t lastZone;
    std::vector<std::string> lines;
    int totalScales;
    std::uint8_t firstRecordedZone;
    QuickTableState quick;
};

TEST_F(SecondCycleTest, aWholeRunLogsEachShownZoneOnceRecordsAndSavesAtTheEnd) {
    const Walk walks[] = {
        {RunKind::Firing,
         Language::Russian,
         19,
         {" -Подготовка к выполнению программы", " -Время 1 мин на Т предсушки, 450°C",
          " -Нагрев камеры до Т сушки, 600°C", " -Закрывание камеры на уровень 40% за 1 мин",
          " -Время 1 мин на Т сушки, 600°C", " -Нагрев камеры до Т предварительного нагрева, 800°C",
          " -Закрывание камеры на уровень 60% за 1 мин",
          " -Время 1 мин на Т предварительного нагрева, 800°C", " -Закрывание камеры",
          " -Нагрев камеры до Т обжига, 930°C со скоростью 50°C/мин",
          " -Обжиг 30 сек на Т нагрева, 930°C",
          " -Охлаждение камеры до Т охлаждения, 700°C за 1 мин",
          " -Закалка 1 мин на Т охлаждения, 700°C", " -Охлаждение камеры до Т открывания, 500°C",
          " -Открывание камеры за 1 мин", " -Программа завершена"},
         14, // 4, 6-12, 14-19
         3,
         {0x7FFF, 14}},
        {RunKind::Pressing,
         Language::English,
         12,
         {" -Prepare to program work", " -Heating chamber for T firing, 951°C at speed 7°C/min",
          " -Firing 1200 sec at T heating, 951°C", " -Pressing 360 sec at T heating, 951°C",
          " -Opening chamber for 1 min", " -Program finished"},
         6, // 6, 7, 8, 9, 11, 12
         7,
         {0x3, 2}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.kind == RunKind::Firing ? "firing" : "pressing");
        // Each walk starts from a fresh run, an empty log and fresh hook counters, so the pressing
        // walk sees none of the firing walk's lines or saves.
        run = {};
        log.clear();
        hooks = {};
        // The language picks the catalogue texts, so the firing lines are compared in Russian and
        // the pressing lines in English.
        catalogue.setLanguageIndex(w.language);
        startRun(w.kind);
        constexpr int kSecondsPerZone = 3;

        walk(w.lastZone, kSecondsPerZone);

        EXPECT_EQ(logTexts(), w.lines);
        EXPECT_EQ(hooks.totalScales, w.totalScales);
        // One repaint per tick of a run, ticks in the last zone included: 20 zones × 3 = 60 for
        // firing, 13 × 3 = 39 for pressing.
        EXPECT_EQ(hooks.repaints, (w.lastZone + 1) * kSecondsPerZone);
        EXPECT_EQ(run.quickTable, w.quick);
        EXPECT_FALSE(run.recording);
        const std::vector<std::uint8_t> zones = sampleZones();
        ASSERT_FALSE(zones.empty());
        // Recording starts at zone 3 of a firing or zone 7 of a pressing; earlier zones may log
        // their line but add no sample.
        EXPECT_EQ(zones.front(), w.firstRecordedZone);
        EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end()));
        EXPECT_EQ(zones.back(), w.lastZone);
        // The last zone gets a single sample although the walk spends three seconds in it, because
        // recording has stopped after that sample.
        EXPECT_EQ(std::count(zones.begin(), zones.end(), w.lastZone), 1);
        // For firing that is zone 19 at 400 + 40·19 = 1160 °C.
        EXPECT_EQ(run.samples.values().back(),
                  TelemetrySamples::sample(w.lastZone, link.status().temperature));
        // The polled vacuum of each recorded second lies beside its sample.
        ASSERT_EQ(run.samples.vacuum().size(), zones.size());
        for (std::size_t i = 0; i < zones.size(); ++i)
            EXPECT_EQ(run.samples.vacuum()[i], zones[i] * 5) << "sample " << i;
        // Each offset after the first recorded zone: the seconds its zones were recorded, plus
        // the two a zone starts with less one, less the plan.
        for (auto zone = static_cast<std::uint8_t>(w.firstRecordedZone + 1); zone < w.lastZone;
             ++zone) {
            // In the firing walk, zone 11 (slot 5, 800 to 930 °C at 50 °C/min, a 156 s plan) gives
            // 3 + 1 − 156 = −152; zones 13 and 14 share slot 6, so their six seconds count
            // together: 6 + 1 − 60 = −53.
            const DeltaPlan plan = zoneRow(w.kind, zone)->delta;
            if (plan.slot < 0)
                continue;
            // Counts the recorded seconds of every zone on the same slot, not only this zone's.
            const auto inSlot = std::count_if(zones.begin(), zones.end(), [&](std::uint8_t z) {
                return zoneRow(w.kind, z)->delta.slot == plan.slot;
            });
            EXPECT_EQ(run.zoneDelta.at(static_cast<std::size_t>(plan.slot)),
                      inSlot + 1 + zoneDelta(plan, 0, layer))
                << "zone " << int{zone};
        }
        // Exactly one snapshot, holding the layer, the deltas and the samples as they stood when
        // the run ended.
        ASSERT_EQ(hooks.saved.size(), 1u);
        const RunSnapshot& saved = hooks.saved.front();
        EXPECT_EQ(saved.names.mass, "Mass");
        EXPECT_EQ(saved.names.layer, "Layer");
        EXPECT_EQ(saved.layer, layer);
        EXPECT_EQ(saved.zoneDelta, run.zoneDelta);
        EXPECT_EQ(saved.samples, run.samples.values());
    }
}

TEST_F(SecondCycleTest, aPauseFreezesTheZoneSecondsAndTheRecording) {
    startRun(RunKind::Firing);
    tickIn(3);
    tickIn(5, 3);
    link.status().paused = 1;
    tickIn(5, 60);
    // zoneSeconds is 2 on zone 5's first tick and 4 after its third; the 60 paused ticks add no
    // sample and no second, so slot 0 still holds 4 less the 60 s plan of the one-minute closing.
    EXPECT_EQ(run.samples.count(), 3);
    EXPECT_EQ(run.zoneSeconds, 4);
    EXPECT_EQ(run.zoneDelta[0], 4 - 60);

    link.status().paused = 0;
    // Two running ticks again add two samples and two seconds to the same slot.
    tickIn(5, 2);
    EXPECT_EQ(run.samples.count(), 5);
    EXPECT_EQ(run.zoneDelta[0], 6 - 60);
}

TEST_F(SecondCycleTest, aZoneOutsideTheTableKeepsTheTextAndLogsNothing) {
    startRun(RunKind::Firing);
    tickIn(3);
    const std::string shown = run.zoneText;
    // Zone 25 has no table row, so the text and the shown zone stay as zone 3 left them, and zone
    // 3's line is the only one in the log.
    tickIn(25, 2);
    EXPECT_EQ(run.zoneText, shown);
    EXPECT_EQ(run.shownZone, 3);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SecondCycleTest, ticksWhileTheSaveBoxIsOpenNeitherLogNorRecordNorSaveAgain) {
    startRun(RunKind::Firing);
    walk(18, 2);
    const int scales = hooks.totalScales;
    const std::size_t lines = log.lines().size();
    // The three nested ticks in zone 19 run while the save is still open; they must add no further
    // log line, scale call, save or zone-19 sample.
    hooks.whileSaving = [this] {
        tickIn(19, 3);
    };

    tickIn(19);

    EXPECT_EQ(log.lines().size(), lines + 1);
    EXPECT_EQ(hooks.saved.size(), 1u);
    EXPECT_EQ(hooks.totalScales, scales + 1);
    const std::vector<std::uint8_t> zones = sampleZones();
    EXPECT_EQ(std::count(zones.begin(), zones.end(), 19), 1);
}

TEST_F(SecondCycleTest, aRepeatingFiringRestartsOnceAtItsLastZoneWhileRunsAreLeft) {
    struct Case {
        std::uint8_t cyclesLeft;
        int restarts;
        bool stillFiring; // until the furnace's end of program ends the run
    };
    // With two cycles left the run restarts once at zone 19; with none left it does not restart
    // and FiringRun stays set. CyclicRun stays set either way.
    for (const Case c : {Case{2, 1, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(int{c.cyclesLeft});
        run = {};
        hooks = {};
        startRun(RunKind::Firing);
        run.set(CyclicRun);
        run.cyclesLeft = c.cyclesLeft;
        walk(18, 1);
        // The boxes of saving and of the next start stay open for a while.
        hooks.whileSaving = [this] {
            tickIn(19, 2);
        };
        hooks.whileRestarting = [this] {
            tickIn(19, 2);
        };

        tickIn(19, 2);

        EXPECT_EQ(hooks.restarts, c.restarts);
        EXPECT_EQ(hooks.saved.size(), 1u);
        EXPECT_EQ(run.has(FiringRun), c.stillFiring);
        EXPECT_TRUE(run.has(CyclicRun));
    }
}

TEST_F(SecondCycleTest, theRemainingTimeIsAskedEachSecondOfARunOnly) {
    // With no run flag set, a tick asks nothing.
    tickIn(0);
    EXPECT_FALSE(link.isPending(Request::RemainingTime));
    for (RunKind kind : {RunKind::Firing, RunKind::Pressing}) {
        run = {};
        startRun(kind);
        for (int second = 0; second < 3; ++second) {
            // The request is withdrawn before each tick, so any pending request seen afterwards
            // comes from that tick's own ask.
            link.withdraw(Request::RemainingTime);
            tickIn(0);
            EXPECT_TRUE(link.isPending(Request::RemainingTime));
        }
    }
}

TEST_F(SecondCycleTest, theUploadCountsDownAndStopsAtTheFiringsLastZone) {
    struct Case {
        std::uint32_t secondsLeft, tickSeconds;
        std::uint32_t secondsAfter, tickAfter;
    };
    // Each tick takes one from both counters, and a zero tick counter stays at zero; with no
    // seconds left neither counter moves, e.g. {0, 5} stays {0, 5}.
    for (const Case c : {Case{10, 5, 9, 4}, Case{10, 0, 9, 0}, Case{0, 5, 0, 5}}) {
        run.uploadSecondsLeft = c.secondsLeft;
        run.uploadTickSeconds = c.tickSeconds;
        cycle.Timer1secTimer();
        EXPECT_EQ(run.uploadSecondsLeft, c.secondsAfter) << c.secondsLeft << " " << c.tickSeconds;
        EXPECT_EQ(run.uploadTickSeconds, c.tickAfter) << c.secondsLeft << " " << c.tickSeconds;
    }

    for (RunKind kind : {RunKind::Firing, RunKind::Pressing}) {
        run = {};
        startRun(kind);
        const std::uint8_t last = kind == RunKind::Firing ? 19 : 12;
        // Reaching zone 19 of a firing zeroes the upload's seconds, while zone 12 of a pressing
        // only counts them down by one, from 600 to 599.
        walk(static_cast<std::uint8_t>(last - 1), 1);
        run.uploadSecondsLeft = 600;
        tickIn(last);
        EXPECT_EQ(run.uploadSecondsLeft, kind == RunKind::Firing ? 0u : 599u);
    }
}

TEST_F(SecondCycleTest, withoutARunNothingIsShownOrRecorded) {
    // walk changes only the polled status; with no run flag the cycle logs, records, repaints and
    // scales nothing.
    walk(19, 1);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(run.samples.count(), 0);
    EXPECT_EQ(hooks.repaints, 0);
    EXPECT_EQ(hooks.totalScales, 0);
}

} // namespace
} // namespace krn
