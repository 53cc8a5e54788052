// krn_bench_upload_stall [SECONDS]: the upload posts every 10 s to a server on 127.0.0.1 that
// answers after 5 s, then to one that never answers (the 10 s time-out), for SECONDS each
// (default 25), while a 1 ms timer measures the longest gap of the event loop; a run without an
// upload first gives the machine's own figure. Goal: under 20 ms.
#include "core/Clock.h"
#include "core/MessageLog.h"
#include "platform/QtHttpPoster.h"
#include "platform/TestHttpServer.h"
#include "run/upload/TelemetryUpload.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeDialogs.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace std::chrono;

struct Stall {
    milliseconds longest{0};
    milliseconds at{0}; // when it ended, from the start
    int posts = 0;
};

Stall measure(int delayMs, int seconds, bool uploading) {
    krn::test::TestHttpServer server;
    if (!server.listen())
        return {};
    for (int i = 0; i < 100; ++i)
        server.script.push_back({200, delayMs});

    krn::test::TempFolder folder;
    krn::SystemClock clock;
    krn::MessageLog log(clock);
    krn::MessageCatalogue catalogue;
    krn::test::FakeDialogs dialogs(krn::test::BoxRule::Yes);
    krn::RunState run;
    krn::FurnaceStatus status;
    krn::QtHttpPoster poster;
    poster.setProxy(QNetworkProxy::NoProxy);
    const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
    krn::TelemetryUpload upload({.run = run,
                                 .status = status,
                                 .selection =
                                     [] {
                                         return krn::RunNames{"Mass", "Layer"};
                                     },
                                 .serverSetting = [&] { return address; },
                                 .poster = poster,
                                 .clock = clock,
                                 .dialogs = dialogs,
                                 .log = log,
                                 .catalogue = catalogue,
                                 .queueFile = folder / "upload-queue.txt"});

    // The one-second cycle's countdown and the upload's step, as the console runs them.
    QTimer second;
    QObject::connect(&second, &QTimer::timeout, [&] {
        if (run.uploadSecondsLeft != 0) {
            --run.uploadSecondsLeft;
            if (run.uploadTickSeconds != 0)
                --run.uploadTickSeconds;
        }
        upload.onSecondTick();
    });
    Stall stall;
    const auto begin = steady_clock::now();
    auto last = begin;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = steady_clock::now();
        const auto gap = duration_cast<milliseconds>(now - last);
        if (gap > stall.longest) {
            stall.longest = gap;
            stall.at = duration_cast<milliseconds>(now - begin);
        }
        last = now;
    });
    if (uploading)
        upload.start(10, 5);
    second.start(1000);
    probe.start(1);
    last = steady_clock::now();
    QTimer::singleShot(seconds * 1000, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    stall.posts = static_cast<int>(server.requests.size());
    return stall;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::stoi(argv[1])) : 25;
    struct Scenario {
        const char* name;
        int delayMs;
        bool uploading;
    };
    // The first shows what the machine's own load stalls the loop by, without any upload.
    for (const Scenario& scenario : {Scenario{"no upload (baseline)", 0, false},
                                     Scenario{"server answers after 5 s", 5000, true},
                                     Scenario{"server never answers", -1, true}}) {
        const Stall stall = measure(scenario.delayMs, seconds, scenario.uploading);
        std::printf("%-26s: %d posts in %d s, longest event-loop stall %lld ms at %.1f s "
                    "(goal: under 20 ms)\n",
                    scenario.name, stall.posts, seconds,
                    static_cast<long long>(stall.longest.count()),
                    static_cast<double>(stall.at.count()) / 1000.0);
    }
    return 0;
}
