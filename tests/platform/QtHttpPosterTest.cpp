/*
 * Tests QtHttpPoster against TestHttpServer on the loopback address, then runs TelemetryUpload
 * over that real client. Each poster has its proxy turned off so that posts go straight to
 * 127.0.0.1. Answers arrive through callbacks on the Qt event loop, which the tests run with
 * waitFor until the expected answer or server state appears. The poster cases check the request
 * form, the status codes passed back, the time-out, and a poster destroyed while its post is
 * pending. The upload cases check that unanswered forms are kept and resent in order, that a
 * refused form ends the upload, and that a new upload on the same queue file picks up waiting
 * forms.
 */
#include "platform/QtHttpPoster.h"

#include "QtTestApp.h"
#include "TestHttpServer.h"
#include "core/texts/UploadTexts.h"
#include "run/upload/TelemetryUpload.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"

#include <QNetworkProxy>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace krn {
namespace {

using namespace std::chrono_literals;
namespace t = texts::upload;

constexpr const char* kPage = "/Telemetrics/SynchronizationTeleMetric.aspx";

std::string urlOf(quint16 port) {
    return "http://127.0.0.1:" + std::to_string(port) + kPage;
}

// The answers of a poster's posts, in their order.
struct Answers {
    std::vector<HttpAnswer> got;
    HttpPoster::Answered keep() {
        // The callback captures this Answers, so the Answers must outlive every post that is given
        // the callback.
        return [this](const HttpAnswer& answer) {
            got.push_back(answer);
        };
    }
};

class QtHttpPosterTest : public ::testing::Test {
protected:
    QtHttpPosterTest() {
        test::qtApp();
        // With no proxy, a system proxy setting cannot reroute the loopback request.
        poster.setProxy(QNetworkProxy::NoProxy);
        // listen is called without a port, so port() reports whichever one the server got.
        EXPECT_TRUE(server.listen());
    }

    test::TestHttpServer server;
    QtHttpPoster poster;
    Answers answers;
};

TEST_F(QtHttpPosterTest, aFormIsPostedAsUrlEncodedBytesToTheTelemetryPage) {
    // The body is already URL-encoded, and the poster must send it byte for byte, as the body
    // check below confirms.
    const std::string body = "req=synhTM&massName=%D0%9C+1&stateTime=20260305040709";
    poster.post(urlOf(server.port()), body, answers.keep());
    ASSERT_TRUE(test::waitFor([&] { return !answers.got.empty(); }));
    ASSERT_EQ(server.requests.size(), 1u);
    const test::TestHttpServer::Request& request = server.requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPage);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body.toStdString(), body);
    EXPECT_EQ(answers.got[0].status, 200);
}

TEST_F(QtHttpPosterTest, theServersStatusOrTheMissingAnswerIsTold) {
    for (const int status : {200, 204, 302, 404, 408, 429, 500, 503}) {
        answers.got.clear();
        // Each script entry is a status and a delay in milliseconds, as the 11'000 case shows; a
        // delay of 0 answers at once.
        server.script.push_back({status, 0});
        poster.post(urlOf(server.port()), "a=1", answers.keep());
        ASSERT_TRUE(test::waitFor([&] { return !answers.got.empty(); })) << status;
        EXPECT_EQ(answers.got[0].status, status);
    }
    // A port nobody listens on.
    const quint16 closed = server.port();
    // The port is kept after close, so the post targets a port with no listener. The answer then
    // has status 0 and a non-empty error instead of a status.
    server.close();
    answers.got.clear();
    poster.post(urlOf(closed), "a=1", answers.keep());
    ASSERT_TRUE(test::waitFor([&] { return !answers.got.empty(); }));
    EXPECT_EQ(answers.got[0].status, 0);
    EXPECT_FALSE(answers.got[0].error.empty());
}

TEST_F(QtHttpPosterTest, anAnswerAfterElevenSecondsIsATimeOut) {
    // An 11-second delay is past the default poster's time-out, so the answer is status 0 with
    // error "time-out". The wait allows 15 seconds.
    server.script.push_back({200, 11'000});
    poster.post(urlOf(server.port()), "a=1", answers.keep());
    ASSERT_TRUE(test::waitFor([&] { return !answers.got.empty(); }, 15s));
    EXPECT_EQ(answers.got[0].status, 0);
    EXPECT_EQ(answers.got[0].error, "time-out");
}

TEST_F(QtHttpPosterTest, aPosterThatGoesAwayTellsNothingOfItsPost) {
    server.script.push_back({200, -1});
    {
        QtHttpPoster leaving;
        leaving.setProxy(QNetworkProxy::NoProxy);
        leaving.post(urlOf(server.port()), "a=1", answers.keep());
        // Waiting until the server holds the request ensures the post is really in flight when
        // leaving is destroyed.
        ASSERT_TRUE(test::waitFor([&] { return !server.requests.empty(); }));
    }
    // This gives any late callback 200ms to arrive, and none must.
    test::spin(200ms);
    EXPECT_TRUE(answers.got.empty());
}

// The upload over the real client and the test's server, with a short time-out.
class UploadOverHttpTest : public ::testing::Test {
protected:
    UploadOverHttpTest() {
        test::qtApp();
        poster.setProxy(QNetworkProxy::NoProxy);
        EXPECT_TRUE(server.listen());
        // The port is kept so the server can be restarted on the same port and serverSetting still
        // points at it.
        port = server.port();
        status.serialNumber = 1234567;
        makeUpload();
    }

    void makeUpload() {
        // The old upload is destroyed before a new one is built on the same queue file.
        upload.reset();
        upload = std::make_unique<TelemetryUpload>(UploadParts{
            .run = run,
            .status = status,
            .selection =
                [] {
                    return RunNames{"Mass", "Layer"};
                },
            .serverSetting = [this] { return "http://127.0.0.1:" + std::to_string(port); },
            .poster = poster,
            .clock = clock,
            .dialogs = dialogs,
            .log = log,
            .catalogue = catalogue,
            .queueFile = folder / "Telemetry" / "upload-queue.txt"});
    }
    // The period ran out: the next form is due now; the zone tells the forms apart.
    void nextForm(std::uint8_t zone) {
        // The zone is set first so the form built on this tick carries it, which zonesReceived
        // reads back.
        status.zone = zone;
        run.uploadTickSeconds = 0;
        upload->onSecondTick();
    }
    // A minute without a form due: the waiting forms are tried again.
    void aMinutePasses() {
        // A value of 1000 keeps the next form far off, so these 60 ticks only retry the waiting
        // forms.
        run.uploadTickSeconds = 1000;
        for (int second = 0; second < 60; ++second)
            upload->onSecondTick();
    }
    // Every post on its way has been answered, or timed out.
    bool settled() {
        // This waits up to 5 seconds, well beyond the poster's 500ms time-out.
        return test::waitFor([&] { return !upload->sending(); }, 5s);
    }
    std::vector<std::string> zonesReceived(std::size_t from = 0) const {
        std::vector<std::string> zones;
        for (std::size_t i = from; i < server.requests.size(); ++i) {
            const std::string body = server.requests[i].body.toStdString();
            const auto at = body.find("&zone=");
            // This takes the text between "&zone=" and the next "&": "...&zone=12&x=1" gives "12".
            // If zone is the last field, find returns npos and substr takes the rest of the body.
            zones.push_back(body.substr(at + 6, body.find('&', at + 1) - at - 6));
        }
        return zones;
    }
    bool logged(const TextPair& text) const {
        // The text is looked up in the catalogue's current language. Any log line containing it
        // counts, since lines start with a time.
        const std::string wanted = catalogue.str(text);
        return std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
            return line.find(wanted) != std::string::npos;
        });
    }

    test::TempFolder folder;
    test::FakeClock clock;
    test::FakeDialogs dialogs{test::BoxRule::Fail};
    MessageCatalogue catalogue;
    MessageLog log{clock};
    RunState run;
    FurnaceStatus status;
    test::TestHttpServer server;
    // The 500ms time-out makes an answer delayed by 1500ms count as no answer.
    QtHttpPoster poster{500ms};
    quint16 port = 0;
    std::unique_ptr<TelemetryUpload> upload;
};

TEST_F(UploadOverHttpTest, formsWithoutAnAnswerWaitAndArriveInTheirOrderWhenTheServerIsBack) {
    // The first form gets a 500 answer: it stays waiting and the server is logged as lost.
    server.script.push_back({500, 0});
    status.zone = 1;
    ASSERT_TRUE(upload->start(10, 5));
    ASSERT_TRUE(settled());
    EXPECT_EQ(upload->waiting(), 1u);
    EXPECT_TRUE(logged(t::kLogServerLost));

    server.close(); // stopped: the oldest is tried before the next form, and fails
    nextForm(2);
    ASSERT_TRUE(settled());
    EXPECT_EQ(upload->waiting(), 2u);

    ASSERT_TRUE(server.listen(port)); // restarted, but it answers too late
    server.script.push_back({200, 1500});
    nextForm(3);
    ASSERT_TRUE(settled());
    // Three forms are waiting and the upload is still active, so unanswered forms do not end it.
    EXPECT_EQ(upload->waiting(), 3u);
    EXPECT_TRUE(upload->active());

    const std::size_t before = server.requests.size();
    aMinutePasses();
    ASSERT_TRUE(test::waitFor([&] { return upload->waiting() == 0; }, 5s));
    // All three forms arrive in the order they were made.
    EXPECT_EQ(zonesReceived(before), (std::vector<std::string>{"1", "2", "3"}));
    for (std::size_t i = before; i < server.requests.size(); ++i)
        EXPECT_TRUE(server.requests[i].body.contains("&stateTime=20240101120000")) << i;
    EXPECT_TRUE(logged(t::kLogServerBack));
    // No dialog box was shown along the way.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(UploadOverHttpTest, aRefusedFormIsDroppedAndEndsTheUpload) {
    server.script.push_back({404, 0});
    ASSERT_TRUE(upload->start(10, 5));
    ASSERT_TRUE(settled());
    // A 404 counts as a refusal: the form is dropped, not kept, the upload ends and its seconds
    // left are zeroed.
    EXPECT_FALSE(upload->active());
    EXPECT_EQ(run.uploadSecondsLeft, 0u);
    EXPECT_EQ(upload->waiting(), 0u);
    EXPECT_TRUE(logged(t::kLogRefused));
    EXPECT_TRUE(logged(t::kEndRefused));
    nextForm(5);
    // Once the upload has ended, a due tick sends nothing.
    EXPECT_FALSE(upload->sending());
}

TEST_F(UploadOverHttpTest, waitingFormsAreSentByTheNextConsole) {
    server.script.push_back({503, 0});
    ASSERT_TRUE(upload->start(60, 5));
    ASSERT_TRUE(settled());
    // stop keeps the waiting form in the queue file.
    upload->stop();
    ASSERT_EQ(upload->waiting(), 1u);

    // A fresh upload reads the same queue file and finds the form.
    makeUpload();
    ASSERT_EQ(upload->waiting(), 1u);
    aMinutePasses();
    ASSERT_TRUE(test::waitFor([&] { return upload->waiting() == 0; }, 5s));
    ASSERT_EQ(server.requests.size(), 2u);
    // The resent body is the first body with the stateTime field appended.
    EXPECT_EQ(server.requests[1].body, server.requests[0].body + "&stateTime=20240101120000");
}

} // namespace
} // namespace krn
