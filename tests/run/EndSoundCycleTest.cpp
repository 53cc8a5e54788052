/*
 * Drives EndSoundCycle one tick per simulated second against the supervision fixture's link, run
 * state, sound and log fakes. A pending end sound waits until the temperature in the link status
 * drops below 600. It then plays looped once, clears EndSoundPending and sets endSoundPlaying, and
 * it stops after 60 counted seconds. The fallback reason that comes with the file decides one log
 * line, written in the catalogue's language when the sound starts. The last test checks that the
 * cycle leaves alone a sound started after the finish question has already stopped its own.
 */
#include "run/EndSoundCycle.h"

#include "support/SupervisionFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

// The file handed to the cycle; every check on sound.played compares against it.
const std::filesystem::path kChime = "chime.wav";

class EndSoundCycleTest : public test::Supervised {
protected:
    // The end of a program was reported and the chamber is at `temperature`.
    void programEnded(std::uint16_t temperature) {
        // Setting the flag arms the cycle; the temperature is read from the link status on the
        // next tick.
        run.set(EndSoundPending);
        link.status().temperature = temperature;
    }
    void tickFor(int seconds) {
        for (int second = 0; second < seconds; ++second)
            cycle.tick();
    }

    // The provider lambda returns this member's current value each time the cycle calls it, so
    // reassigning it in a test changes what a later start uses.
    EndSound endSound{kChime, EndSoundFallback::None};
    EndSoundCycle cycle{{link, run, sound, log, catalogue, [this] {
                             return endSound;
                         }}};
};

TEST_F(EndSoundCycleTest, theSoundWaitsForTheChamberToCoolBelow600AndStartsOnTheFirstSecondBelow) {
    struct CoolingCase {
        const char* name;
        std::vector<std::uint16_t> temperatures; // one a second
        int startsAt;                            // the second it starts; -1: it does not
    };
    const CoolingCase cases[] = {
        {"alreadyCool", {599}, 0},
        {"stillAt600", {700, 650, 600, 600}, -1},
        {"coolsDown", {650, 600, 599, 590}, 2},
    };
    for (const CoolingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh run and sound, so flags and plays from the previous case
        // do not carry over.
        run = {};
        sound = {};
        run.set(EndSoundPending);
        int startedAt = -1;
        for (std::size_t second = 0; second < c.temperatures.size(); ++second) {
            link.status().temperature = c.temperatures[second];
            cycle.tick();
            // Only the first second with a play is kept; in coolsDown the readings 650, 600, 599
            // make second 2 the start, because 600 is not below the threshold.
            if (startedAt < 0 && !sound.played.empty())
                startedAt = static_cast<int>(second);
        }
        EXPECT_EQ(startedAt, c.startsAt);
        const bool started = c.startsAt >= 0;
        // A start consumes the pending flag and sets the playing flag; a case that never starts
        // keeps the flag pending.
        EXPECT_EQ(run.has(EndSoundPending), !started);
        EXPECT_EQ(run.endSoundPlaying, started);
        if (started) {
            ASSERT_EQ(sound.played.size(), 1u);
            EXPECT_EQ(sound.played[0].first, kChime);
            EXPECT_TRUE(sound.played[0].second); // looped
        }
    }
}

TEST_F(EndSoundCycleTest, noSoundWithoutTheEndOfAProgram) {
    link.status().temperature = 25;
    tickFor(5);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(sound.stops, 0);
}

TEST_F(EndSoundCycleTest, theSoundLoopsForAMinuteCountedFromTheSecondItStarted) {
    // 500 is already below 600, so the sound starts on the first tick and that tick counts as
    // second 1; after 60 ticks endSoundSeconds is 60 and the sound still loops.
    programEnded(500);
    tickFor(60);
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(sound.stops, 0);
    EXPECT_EQ(run.endSoundSeconds, 60);

    cycle.tick(); // the 61st second exceeds the minute
    EXPECT_EQ(sound.stops, 1);
    EXPECT_FALSE(sound.playing);
    EXPECT_FALSE(run.endSoundPlaying);

    // Later ticks neither stop again nor replay, because nothing is pending any more.
    tickFor(120);
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(sound.played.size(), 1u);
}

TEST_F(EndSoundCycleTest, theChimeStandingInForTheUsersFileIsExplainedInTheLog) {
    struct FallbackCase {
        EndSoundFallback fallback;
        Language language;
        std::vector<std::string> lines;
    };
    const FallbackCase cases[] = {
        {EndSoundFallback::None, Language::Russian, {}},
        {EndSoundFallback::NotChosen,
         Language::Russian,
         {" Звук конца программы не выбран, звучит сигнал консоли."}},
        {EndSoundFallback::Missing,
         Language::Russian,
         {" Файл звука конца программы не найден, звучит сигнал консоли."}},
        {EndSoundFallback::Missing,
         Language::English,
         {" The end-of-program sound file is not found; the console's chime plays."}},
        {EndSoundFallback::Unplayable,
         Language::Russian,
         {" Файл звука конца программы не воспроизводится (нужен файл WAVE PCM), звучит сигнал "
          "консоли."}},
        {EndSoundFallback::NotChosen,
         Language::English,
         {" No end-of-program sound file is chosen; the console's chime plays."}},
        {EndSoundFallback::Unplayable,
         Language::English,
         {" The end-of-program sound file cannot be played (a PCM WAVE file is needed); the "
          "console's chime plays."}},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fallback));
        log.clear();
        sound = {};
        catalogue.setLanguageIndex(c.language);
        // The fallback changes only the log text; kChime is still the file played in every case.
        endSound = {kChime, c.fallback};
        programEnded(300);
        tickFor(3); // logged once, when it starts
        EXPECT_EQ(logTexts(), c.lines);
        ASSERT_EQ(sound.played.size(), 1u);
        EXPECT_EQ(sound.played[0].first, kChime);
    }
}

// The end-of-program question is answered while the sound loops: the sound stops then, and the
// cycle's own stop a minute after the start must not cut a sound played after it.
TEST_F(EndSoundCycleTest, aSoundStoppedByTheFinishQuestionIsNotStoppedAgain) {
    test::FakeFurnace controller;
    startWithFurnaceOnCom(controller);
    // With the report question on, the finish opens a dialog, and whileOpen ticks the cycle while
    // that dialog is shown.
    report.ask = true;
    run.set(FiringRun);
    dialogs.rule = test::BoxRule::No;
    dialogs.whileOpen = [&](const DialogMessage&) {
        tickFor(10); // the chamber is cool: the sound starts while the question is open
    };
    controller.modeOnce = 30; // the furnace reports the end of its program
    ticks(3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    ASSERT_EQ(sound.played.size(), 1u);
    // Answering the question stopped the looping sound once and cleared endSoundPlaying, so the
    // cycle has no stop of its own left to issue.
    ASSERT_EQ(sound.stops, 1);
    EXPECT_FALSE(run.endSoundPlaying);

    // A non-looping sound started afterwards must outlast the minute that would have ended the
    // chime.
    sound.playFile("later.wav", false);
    tickFor(60);
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(sound.stops, 1);
}

} // namespace
} // namespace krn
