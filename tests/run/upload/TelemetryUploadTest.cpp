#include "run/upload/TelemetryUpload.h"

#include "core/texts/UploadTexts.h"
#include "run/SecondCycle.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeByteSink.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeHttpPoster.h"
#include "support/fakes/FakeSecondCycleHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

namespace t = texts::upload;

constexpr const char* kUrl = "http://127.0.0.1:8080/Telemetrics/SynchronizationTeleMetric.aspx";

// The upload on the real one-second cycle of a furnace that answers every post it is given, or
// leaves it unanswered until the test says.
class TelemetryUploadTest : public ::testing::Test {
protected:
    TelemetryUploadTest() { link.status().serialNumber = 1234567; }

    // One second of the console: the cycle counts down, then the upload steps; the posts of
    // this second are answered with `status` unless it is negative.
    void second(int status = 200) {
        clock.advance(std::chrono::seconds(1));
        ++elapsed;
        cycle.Timer1secTimer();
        upload.onSecondTick();
        if (status >= 0)
            poster.answerAll(status);
    }
    // The seconds since the start at which forms were posted and not told before, after
    // `seconds` more seconds.
    std::vector<int> postTimes(int seconds) {
        std::vector<int> times;
        const auto note = [&] {
            for (; m_seen < poster.posts.size(); ++m_seen)
                times.push_back(elapsed);
        };
        note();
        for (int i = 0; i < seconds; ++i) {
            second();
            note();
        }
        return times;
    }
    bool started(std::uint32_t period, std::uint32_t minutes) {
        elapsed = 0;
        m_seen = poster.posts.size();
        const bool result = upload.start(period, minutes);
        poster.answerAll(200);
        return result;
    }
    bool logged(const TextPair& text) const {
        const std::string wanted = catalogue.str(text);
        return std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
            return line.find(wanted) != std::string::npos;
        });
    }
    std::string lastBody() const { return poster.posts.back().body; }

    test::FakeClock clock;
    test::TempFolder folder;
    MessageCatalogue catalogue;
    MessageLog log{clock, folder / "Logs"};
    test::FakeByteSink sink;
    test::FakeDialogs dialogs{test::BoxRule::Fail};
    FurnaceLink link{sink, clock, catalogue, dialogs};
    RunState run;
    ProgParam layer;
    test::FakeSecondCycleHooks hooks;
    ServiceOperation operation;
    RunControl runControl{link, run, operation, log, catalogue};
    SecondCycle cycle{{link, run, runControl, log, catalogue,
                       [this]() -> const ProgParam& { return layer; }, hooks}};
    test::FakeHttpPoster poster;
    std::string server = "http://127.0.0.1:8080";
    RunNames selection{"Mass", "Layer"};
    // The upload's parts over this fixture; a second upload over them is the console started again.
    UploadParts parts() {
        return {.run = run,
                .status = link.status(),
                .selection = [this] { return selection; },
                .serverSetting = [this] { return server; },
                .poster = poster,
                .clock = clock,
                .dialogs = dialogs,
                .log = log,
                .catalogue = catalogue,
                .queueFile = folder / "Telemetry" / "upload-queue.txt"};
    }
    TelemetryUpload upload{parts()};
    int elapsed = 0;

private:
    std::size_t m_seen = 0; // posts already told by postTimes
};

TEST_F(TelemetryUploadTest, startPostsAtOnceThenOncePeriodUntilTheTimeRunsOut) {
    struct Case {
        std::uint32_t period, minutes;
        std::size_t posts;
        int last;
    };
    for (const Case c : {Case{60, 5, 5, 240}, Case{10, 5, 30, 290}, Case{30, 60, 120, 3570},
                         Case{20, 10, 30, 580}}) {
        poster.posts.clear();
        ASSERT_TRUE(started(c.period, c.minutes));
        const std::vector<int> times = postTimes(static_cast<int>(c.minutes * 60) + 30);
        ASSERT_EQ(poster.posts.size(), c.posts) << c.period << "/" << c.minutes;
        EXPECT_EQ(times.front(), 0);
        EXPECT_EQ(times.back(), c.last);
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_EQ(times[i] - times[i - 1], static_cast<int>(c.period));
        EXPECT_FALSE(upload.active());
        EXPECT_EQ(run.uploadSecondsLeft, 0u);
    }
    EXPECT_TRUE(logged(t::kEndTimeUp));
    EXPECT_EQ(poster.mostAtOnce, 1u);
}

TEST_F(TelemetryUploadTest, sixtySecondsForFiveMinutesPostAtTheFullMinutesButNotTheFifth) {
    ASSERT_TRUE(started(60, 5));
    EXPECT_EQ(postTimes(400), (std::vector<int>{0, 60, 120, 180, 240}));
}

TEST_F(TelemetryUploadTest, theFormCarriesTheFurnaceAndTheSelection) {
    link.status().modelCode = 21;
    selection = {"Масса", ""};
    ASSERT_TRUE(started(60, 5));
    ASSERT_EQ(poster.posts.size(), 1u);
    EXPECT_EQ(poster.posts[0].url, kUrl);
    const std::string body = poster.posts[0].body;
    EXPECT_TRUE(body.starts_with("req=synhTM&devType=1&devId=21&serNum=1234567&")) << body;
    EXPECT_TRUE(body.ends_with("&massName=%D0%9C%D0%B0%D1%81%D1%81%D0%B0&layerName=")) << body;
}

TEST_F(TelemetryUploadTest, everyEndStopsThePosts) {
    struct Case {
        const char* name;
        std::function<void()> end;
        const TextPair& reason;
    };
    const Case cases[] = {
        {"stop", [this] { upload.stop(); }, t::kEndStopped},
        {"zone 19",
         [this] {
             run.set(FiringRun);
             link.status().zone = 19;
         },
         t::kEndProgram},
        {"abort", [this] { runControl.AbortProgramm(); }, t::kEndProgram},
        // The post due at 30 s is refused.
        {"refusal",
         [this] {
             for (int i = 0; i < 5; ++i)
                 second(404);
         },
         t::kEndRefused},
    };
    for (const Case& c : cases) {
        run = {};
        link.status().zone = 0;
        ASSERT_TRUE(started(10, 5));
        postTimes(25);
        const std::size_t before = poster.posts.size();
        ASSERT_EQ(before, 3u) << c.name;
        c.end();
        postTimes(120);
        EXPECT_FALSE(upload.active()) << c.name;
        EXPECT_LE(poster.posts.size(), before + 1) << c.name;
        EXPECT_TRUE(logged(c.reason)) << c.name;
        poster.posts.clear();
        log.clear();
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TelemetryUploadTest, aNewStartEndsTheRunningUploadAndStartsItsOwnCount) {
    ASSERT_TRUE(started(60, 5));
    postTimes(90);
    ASSERT_EQ(poster.posts.size(), 2u);
    ASSERT_TRUE(started(10, 1));
    EXPECT_TRUE(logged(t::kEndRestarted));
    EXPECT_EQ(poster.posts.size(), 3u);
    EXPECT_TRUE(upload.active());
    EXPECT_EQ(postTimes(300), (std::vector<int>{0, 10, 20, 30, 40, 50}));
}

TEST_F(TelemetryUploadTest, aChangedPeriodCountsFromTheNextPost) {
    ASSERT_TRUE(started(60, 5));
    postTimes(30);
    upload.setPeriod(20);
    EXPECT_EQ(postTimes(170), (std::vector<int>{60, 80, 100, 120, 140, 160, 180, 200}));
}

TEST_F(TelemetryUploadTest, withoutAServerAddressTheOperatorIsToldAndNothingStarts) {
    dialogs.rule = test::BoxRule::Yes;
    for (const char* setting : {"", "ftp://host", "host:8080"}) {
        server = setting;
        dialogs.shown.clear();
        EXPECT_FALSE(upload.start(60, 5)) << setting;
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, catalogue.str(t::kNoServer));
        EXPECT_FALSE(upload.active());
        EXPECT_EQ(run.uploadSecondsLeft, 0u);
    }
    EXPECT_TRUE(poster.posts.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TelemetryUploadTest, unansweredFormsWaitAndGoOutOldestFirstBeforeTheNextForm) {
    for (const int failure : {0, 500, 503, 408, 429}) {
        poster.posts.clear();
        log.clear();
        link.status().zone = 0;
        ASSERT_TRUE(upload.start(10, 5));
        poster.answer(failure, "refused");
        link.status().zone = 4;
        postTimes(9);
        EXPECT_TRUE(upload.active()) << failure;
        EXPECT_EQ(upload.waiting(), 1u);
        EXPECT_TRUE(logged(t::kLogServerLost)) << failure;
        // The server is back: the waiting form goes first, with the time it was taken, then the
        // one due now, which waited behind it.
        clock.advance(std::chrono::seconds(1));
        cycle.Timer1secTimer();
        upload.onSecondTick();
        ASSERT_EQ(poster.posts.size(), 2u);
        EXPECT_TRUE(poster.posts[1].body.find("&zone=0&") != std::string::npos);
        EXPECT_NE(poster.posts[1].body.find("&stateTime=20240101"), std::string::npos);
        poster.answer(200);
        ASSERT_EQ(poster.posts.size(), 3u);
        EXPECT_TRUE(poster.posts[2].body.find("&zone=4&") != std::string::npos);
        poster.answer(200);
        EXPECT_EQ(upload.waiting(), 0u);
        EXPECT_TRUE(logged(t::kLogServerBack)) << failure;
        upload.stop();
    }
    EXPECT_EQ(poster.mostAtOnce, 1u);
}

TEST_F(TelemetryUploadTest, theQueueIsTriedEveryMinuteAfterTheUploadEnded) {
    ASSERT_TRUE(upload.start(60, 5));
    poster.answer(0, "no route");
    upload.stop();
    ASSERT_EQ(upload.waiting(), 1u);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::size_t before = poster.posts.size();
        postTimes(59);
        EXPECT_EQ(poster.posts.size(), before) << attempt;
        second(-1);
        ASSERT_EQ(poster.posts.size(), before + 1) << attempt;
        poster.answer(attempt < 2 ? 502 : 200);
    }
    EXPECT_EQ(upload.waiting(), 0u);
    EXPECT_EQ(test::bytesOf(folder / "Telemetry" / "upload-queue.txt"), "");
}

TEST_F(TelemetryUploadTest, aRefusedWaitingFormIsDroppedAndTheRestStay) {
    ASSERT_TRUE(upload.start(10, 1));
    poster.answer(0, "time-out");
    postTimes(9);
    second(-1);
    poster.answer(0, "time-out"); // the waiting one
    ASSERT_EQ(upload.waiting(), 2u);
    for (int i = 0; i < 10; ++i)
        second(-1); // the next form waits behind them; the oldest is tried again
    ASSERT_EQ(upload.waiting(), 3u);
    ASSERT_EQ(poster.onTheirWay(), 1u);
    poster.answer(404);
    EXPECT_FALSE(upload.active());
    EXPECT_TRUE(logged(t::kLogRefused));
    EXPECT_EQ(upload.waiting(), 2u);
}

TEST_F(TelemetryUploadTest, waitingFormsSurviveTheConsolesEnd) {
    ASSERT_TRUE(upload.start(10, 5));
    poster.answer(500);
    upload.stop();
    TelemetryUpload again{parts()};
    ASSERT_EQ(again.waiting(), 1u);
    for (int i = 0; i < 60; ++i)
        again.onSecondTick();
    ASSERT_EQ(poster.onTheirWay(), 1u);
    EXPECT_EQ(poster.posts.back().body, poster.posts.front().body + "&stateTime=20240101120000");
    poster.answer(200);
    EXPECT_EQ(again.waiting(), 0u);
}

TEST_F(TelemetryUploadTest, aFullQueueDropsTheOldestAndSaysSo) {
    std::string bytes;
    for (std::size_t i = 0; i < UploadQueue::kCapacity; ++i)
        bytes += "n=" + std::to_string(i) + "\n";
    std::filesystem::create_directories(folder / "Telemetry");
    ASSERT_TRUE(writeFileAtomically(folder / "Telemetry" / "upload-queue.txt", bytes));
    TelemetryUpload full{parts()};
    ASSERT_TRUE(full.start(10, 5)); // the new form drops the oldest and waits at the end
    ASSERT_EQ(poster.posts.size(), 1u);
    EXPECT_EQ(poster.posts[0].body, "n=1");
    EXPECT_TRUE(logged(t::kLogQueueFull));
    for (int i = 0; i < 10; ++i) { // the next form drops the one on its way
        clock.advance(std::chrono::seconds(1));
        cycle.Timer1secTimer();
        full.onSecondTick();
    }
    poster.answer(200); // its answer takes nothing more from the queue
    EXPECT_EQ(full.waiting(), UploadQueue::kCapacity);
    EXPECT_EQ(poster.posts.back().body, "n=2");
    const std::string kept = test::bytesOf(folder / "Telemetry" / "upload-queue.txt");
    EXPECT_TRUE(kept.starts_with("n=2\n")) << kept.substr(0, 20);
}

} // namespace
} // namespace krn
