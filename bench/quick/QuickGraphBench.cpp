// The quick console on its graph tab during a firing, composed as `krn-console --simulate`
// composes it: the windows and the furnace session on their own Qt timers, the simulator process
// on its paced pseudo-terminal, the graph repainted once a second on the one-second cycle and
// painted by a real X server. Run it under Xvfb with the xcb platform (see Usage).
//
// 1. The console's CPU time while the firing runs for SECONDS (default 60) with the quick console
//    in front on its graph tab: getrusage of this process and of its main thread alone, as
//    shares of one core. The console paints into its own buffers and hands them to the X server;
//    the simulator and the X server are other processes, not counted. Everything runs in real
//    time at the simulator's own speed, neither virtual time nor a faster simulator, so that
//    each second measured holds one second's ticks, replies and paints: CPU time over wall time
//    is the share itself. The graph's paints are counted to show that it was drawn. Goal: at
//    most 2 %.
// 2. One refresh of the quick console (`TQForm::refresh`, the display tick's work) without its
//    painting, which Qt does later in the event loop: timed every 50 ms for ten seconds while
//    the firing, the link and the display tick go on, then many times back to back, where the
//    texts no longer change. Goal: under 0.5 ms.
//
// Usage: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" krn_bench_quick [SECONDS]

#include "app/ConsoleComposition.h"
#include "core/Clock.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeSound.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TForm1.h"
#include "ui/TQForm.h"
#include "ui/quick/QuickTabs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace krn;
using namespace std::chrono_literals;

constexpr double kCpuGoal = 0.02;
constexpr double kRefreshGoalMs = 0.5;
constexpr int kClassicMass = 0; // the factory library's first mass holds firing layers only
constexpr std::chrono::milliseconds kWarmUp{3000};
constexpr std::chrono::milliseconds kSpacing{50};
constexpr std::chrono::milliseconds kSpacedFor{10000};
constexpr int kBackToBack = 5000;

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void printLoad(const char* when) {
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("machine load %-9s %.2f %.2f %.2f (1, 5, 15 min)\n", when, load[0], load[1],
                    load[2]);
}

// Runs the event loop until `done` holds or `timeout` has passed; whether it holds.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(50);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void runFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int m_paints = 0;
};

// The console and its simulator, with a firing started from the quick console.
struct Console {
    test::TempFolder folder;
    SystemClock clock;
    // Nobody at the screen: no report at the end, no box answered with Yes.
    test::FakeDialogs dialogs{test::BoxRule::No};
    test::FakeSound sound;
    ConsoleComposition composition{clock, folder.path(), dialogs, sound, options()};

    ConsoleOptions options() const {
        ConsoleOptions chosen;
        chosen.simulate = true;
        chosen.simulatorProgram = QStringLiteral(KRN_FURNACE_SIM);
        chosen.simulatorArguments = {"--model", "23", "--no-control"};
        chosen.userStore = folder.path() / "users.ini";
        chosen.logPowerOff = true;
        return chosen;
    }
    TQForm& quick() { return composition.windows().quick(); }
    const FurnaceView& furnace() { return composition.furnace().view(); }
    bool firing() { return furnace().programRuns(); }
};

bool startFiring(Console& console) {
    console.composition.start();
    const FurnaceStatus& status = console.furnace().status();
    if (!waitFor([&] { return status.identified && status.modeReceived; }, 20s)) {
        std::fprintf(stderr, "the console did not find the simulator\n");
        return false;
    }
    ConsoleWindows& windows = console.composition.windows();
    ProgramLibraryPanel& library = windows.console().programLibrary();
    library.AutoOpenFileMass(KRN_FACTORY_LIBRARY);
    windows.screens().showQuick();
    if (!waitFor([&] { return console.quick().isVisible(); }, 5s)) {
        std::fprintf(stderr, "the quick console did not show\n");
        return false;
    }
    library.lbNamesClick(kClassicMass);
    library.lbLayersClick(0);
    console.quick().rightTabs().setCurrentIndex(TQForm::kGraphTab);
    console.quick().findChild<QPushButton*>("btStartPausePrg")->click();
    if (!waitFor([&] { return console.firing(); }, 10s)) {
        std::fprintf(stderr, "the firing did not start\n");
        return false;
    }
    return true;
}

bool measureCpu(Console& console, double seconds) {
    auto* graph = console.quick().findChild<QWidget*>("QpbGraph");
    PaintCounter painted(*graph);
    const double processBefore = cpuSeconds(RUSAGE_SELF);
    const double threadBefore = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer wall;
    wall.start();
    runFor(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
    const double process = cpuSeconds(RUSAGE_SELF) - processBefore;
    const double thread = cpuSeconds(RUSAGE_THREAD) - threadBefore;
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    if (!console.firing()) {
        std::fprintf(stderr, "the firing ended before the measurement did\n");
        return false;
    }
    std::printf("firing on the graph tab %.1f s, graph %dx%d painted %d times\n", elapsed,
                graph->width(), graph->height(), painted.paints());
    std::printf("console process CPU   %.3f s = %.2f %% of one core (goal <= %.0f %%: %s)\n",
                process, 100 * process / elapsed, 100 * kCpuGoal,
                process / elapsed <= kCpuGoal ? "met" : "NOT met");
    std::printf("  its main thread     %.3f s = %.2f %% of one core\n", thread,
                100 * thread / elapsed);
    return true;
}

void printTimes(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    const double median = ms[ms.size() / 2];
    std::printf("%-21s %zu: mean %.3f ms, median %.3f ms, 99th %.3f ms, max %.3f ms "
                "(goal < %.1f ms: %s)\n",
                what, ms.size(), mean, median, ms[ms.size() * 99 / 100], ms.back(), kRefreshGoalMs,
                std::max(mean, median) < kRefreshGoalMs ? "met" : "NOT met");
}

double timedRefresh(TQForm& quick) {
    const auto start = std::chrono::steady_clock::now();
    quick.refresh();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

bool measureRefresh(Console& console) {
    std::vector<double> spaced;
    QTimer every;
    every.setTimerType(Qt::PreciseTimer);
    QObject::connect(&every, &QTimer::timeout,
                     [&] { spaced.push_back(timedRefresh(console.quick())); });
    every.start(kSpacing);
    runFor(kSpacedFor);
    every.stop();
    std::vector<double> backToBack;
    backToBack.reserve(kBackToBack);
    for (int i = 0; i < kBackToBack; ++i)
        backToBack.push_back(timedRefresh(console.quick()));
    if (!console.firing() || console.quick().rightTabs().currentIndex() != TQForm::kGraphTab) {
        std::fprintf(stderr, "the firing ended or the graph tab went away while refreshing\n");
        return false;
    }
    printTimes("refresh, 50 ms apart", std::move(spaced));
    printTimes("refresh, back to back", std::move(backToBack));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: krn_bench_quick [seconds]\n");
        return 2;
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("platform              %s, screen %dx%d%s\n",
                qPrintable(QGuiApplication::platformName()), screen.width(), screen.height(),
                QGuiApplication::platformName() == "xcb" ? "" : " (not xcb: no X server paints)");
    printLoad("before");
    Console console;
    if (!startFiring(console))
        return 1;
    runFor(kWarmUp);
    const bool measured = measureCpu(console, seconds) && measureRefresh(console);
    printLoad("after");
    std::printf("boxes shown           %zu\n", console.dialogs.shown.size());
    console.composition.shutdown();
    return measured ? 0 : 1;
}
