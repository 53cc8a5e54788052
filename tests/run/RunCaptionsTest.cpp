/*
 * Checks the caption helpers that turn run flags, the furnace status and a language into texts.
 * These are the window caption (program, port and user followed by the run's state), the fifth
 * status panel, the start/pause button and the quick console view. Each case builds a fresh
 * RunState, so no flag carries over between cases.
 */
#include "run/RunCaptions.h"

#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

struct CaptionCase {
    const char* name;
    std::uint8_t runFlags;
    std::uint8_t cyclesLeft;
    ServiceOp operation;
    const char* ru;
    const char* en;
};

TEST(RunCaptionsTest, theCaptionNamesFurnacePortAndUserThenTheRunsState) {
    // The remaining time is appended only while a firing or pressing runs, the cycle count only
    // while CyclicRun is set, and the stand-by suffix comes from the StandbyMode operation with no
    // run flag.
    const CaptionCase cases[] = {
        {"no run", 0, 0, ServiceOp::None, "KRN 2.0 v3.12 - COM3 - Иванов",
         "KRN 2.0 v3.12 - COM3 - Иванов"},
        {"firing", FiringRun, 0, ServiceOp::Program,
         "KRN 2.0 v3.12 - COM3 - Иванов - Осталось: 42 мин",
         "KRN 2.0 v3.12 - COM3 - Иванов - Duration: 42 min"},
        {"pressing", PressingRun, 0, ServiceOp::Program,
         "KRN 2.0 v3.12 - COM3 - Иванов - Осталось: 42 мин",
         "KRN 2.0 v3.12 - COM3 - Иванов - Duration: 42 min"},
        {"stand-by", 0, 0, ServiceOp::StandbyMode, "KRN 2.0 v3.12 - COM3 - Иванов - Ночной режим",
         "KRN 2.0 v3.12 - COM3 - Иванов - Standby mode"},
        {"repeating firing", FiringRun | CyclicRun, 2, ServiceOp::Program,
         "KRN 2.0 v3.12 - COM3 - Иванов - Осталось: 42 мин - Nц: 2",
         "KRN 2.0 v3.12 - COM3 - Иванов - Duration: 42 min - Nc: 2"},
        // Between two runs of a repeating firing the count still shows.
        {"between repetitions", CyclicRun, 0, ServiceOp::Program,
         "KRN 2.0 v3.12 - COM3 - Иванов - Nц: 0", "KRN 2.0 v3.12 - COM3 - Иванов - Nc: 0"},
    };
    // remainingMinutes 42 is the time shown in every running case.
    FurnaceStatus status;
    status.remainingMinutes = 42;
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunState run;
        run.runFlags = c.runFlags;
        run.cyclesLeft = c.cyclesLeft;
        // The facts are the program text, the port, the user and the operation, in the order they
        // appear in the caption.
        const CaptionFacts facts{"KRN 2.0 v3.12", "COM3", "Иванов", c.operation};
        EXPECT_EQ(windowCaption(facts, run, status, Language::Russian), c.ru);
        EXPECT_EQ(windowCaption(facts, run, status, Language::English), c.en);
    }
}

TEST(RunCaptionsTest, panelFiveShowsTheZoneTextOnceThereIsOne) {
    RunState run;
    // The panel shows nothing until a zone text is set, and then shows that text as it is.
    EXPECT_FALSE(zoneTextPanel(run).has_value());
    run.zoneText = "Закрывание камеры";
    EXPECT_EQ(zoneTextPanel(run), "Закрывание камеры");
}

TEST(RunCaptionsTest, theStartButtonOffersPauseWhileARunGoesOn) {
    struct Case {
        std::uint8_t runFlags;
        std::uint8_t paused;
        const char* ru;
        const char* en;
    };
    // Pause is offered only while a firing or pressing runs and the furnace is not paused;
    // paused=1 turns the button back to Start.
    const Case cases[] = {
        {0, 0, "Пуск [&A]", "Start [&A]"},
        {0, 1, "Пуск [&A]", "Start [&A]"},
        {FiringRun, 0, "Пауза [&A]", "Pause [&A]"},
        {FiringRun, 1, "Пуск [&A]", "Start [&A]"},
        {PressingRun, 0, "Пауза [&A]", "Pause [&A]"},
        {PressingRun, 1, "Пуск [&A]", "Start [&A]"},
    };
    for (const Case& c : cases) {
        RunState run;
        run.runFlags = c.runFlags;
        FurnaceStatus status;
        status.paused = c.paused;
        EXPECT_EQ(startPauseCaption(run, status, Language::Russian), c.ru)
            << int{c.runFlags} << " " << int{c.paused};
        EXPECT_EQ(startPauseCaption(run, status, Language::English), c.en)
            << int{c.runFlags} << " " << int{c.paused};
    }
}

TEST(RunCaptions, theQuickConsoleShowsTheRunAndLocksItsControlsWhileOneRuns) {
    RunState run;
    FurnaceStatus status;
    QuickRunView idle = quickRunView(run, status, Language::English);
    EXPECT_TRUE(idle.controlsEnabled);
    EXPECT_EQ(idle.startCaption, "Start [&A]");

    run.set(PressingRun);
    run.zoneText = "Pressing 30 sec at T heating, 700°C";
    // The view copies the zone label and the table unchanged, and it disables the controls while a
    // run is going on.
    run.quickTable = {0b11, 2};
    const QuickRunView running = quickRunView(run, status, Language::Russian);
    EXPECT_FALSE(running.controlsEnabled);
    EXPECT_EQ(running.zoneLabel, run.zoneText);
    EXPECT_EQ(running.table, run.quickTable);
    EXPECT_EQ(running.startCaption, "Пауза [&A]");
}

} // namespace
} // namespace krn
