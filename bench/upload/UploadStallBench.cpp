// krn_bench_upload_stall [SECONDS]: the upload posts every 10 s to a server on 127.0.0.1 that
// answers after 5 s, then to one that never answers (the 10 s time-out), for SECONDS each
// (default 25), while a 1 ms timer measures the longest gap of the event loop. Goal: under
// 20 ms.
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
    int posts = 0;
};

Stall measure(int delayMs, int seconds) {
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
    auto last = steady_clock::now();
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = steady_clock::now();
        stall.longest = std::max(stall.longest, duration_cast<milliseconds>(now - last));
        last = now;
    });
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
    for (const auto& [name, delay] :
         {std::pair{"answers after 5 s", 5000}, std::pair{"never answers", -1}}) {
        const Stall stall = measure(delay, seconds);
        std::printf("server %-18s: %d posts in %d s, longest event-loop stall %lld ms "
                    "(goal: under 20 ms)\n",
                    name, stall.posts, seconds, static_cast<long long>(stall.longest.count()));
    }
    return 0;
}
