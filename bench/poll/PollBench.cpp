// The console's side of live polling against the simulator process on its paced
// pseudo-terminal: the furnace's poll cycle, search and link driver over the serial transport,
// with the poll timer and the search's waits on Qt timers, as the console runs them.
//
// It reports the CPU time of this process (the simulator is another process) as a share of one
// core, and how long one poll round takes (the status reads one tick asks for, from the tick
// to the last reply) against the time its frames take on a 9600-baud line.
//
// With --office the office window is open (its measurements read on every tick) and an overheat
// adjustment runs (its progress and the parameter block read on every tick), as a technician
// would have it; a round should then stay within 400 ms.
//
// Usage: krn_bench_poll [--office] [seconds] [simulator [simulator options...]]   (default 60 s)

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link-pty/CountingTransport.h"
#include "platform/ComTransport.h"
#include "platform/LinkDriver.h"
#include "platform/PlatformLinkAccess.h"
#include "platform/QtTimer.h"
#include "platform/SimulatorProcess.h"
#include "programs/ProgParam.h"
#include "programs/ProgramLibrary.h"
#include "run/Furnace.h"
#include "service/OfficeParameters.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeModeWindows.h"
#include "support/fakes/FakePortDialog.h"
#include "support/fakes/FakePowerGuard.h"
#include "support/fakes/FakeReport.h"
#include "support/fakes/FakeRunConsole.h"
#include "support/fakes/FakeSound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace krn;

// 9600 baud, one start bit, eight data bits, one stop bit.
constexpr double kLineBytesPerSecond = 960.0;
constexpr double kCpuGoal = 0.01;
constexpr double kRoundGoal = 1.2;
constexpr int kWarmUpMs = 2000;
constexpr double kOfficeRoundGoal = 0.4; // s

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Round {
    double seconds;
    std::uint64_t bytes;      // commands and replies
    std::uint64_t replyBytes; // replies alone
};

// Times each poll round: it starts when the poll timer ticks and ends when the last reply has
// been handled and nothing more is asked for.
class RoundClock {
public:
    RoundClock(const FurnaceLink& link, const bench::CountingTransport& counted)
        : m_link(link)
        , m_counted(counted) {
        m_elapsed.start();
    }

    void tick() {
        if (!m_measuring)
            return;
        m_started = m_elapsed.nsecsElapsed();
        m_bytesAtStart = bytes();
        m_repliesAtStart = m_counted.bytesReceived();
        m_inRound = true;
    }
    void replyHandled() {
        if (!m_inRound || m_link.awaitingReply() || !m_link.state().requests.empty())
            return;
        m_inRound = false;
        const double seconds = static_cast<double>(m_elapsed.nsecsElapsed() - m_started) / 1e9;
        m_rounds.push_back(
            {seconds, bytes() - m_bytesAtStart, m_counted.bytesReceived() - m_repliesAtStart});
    }
    void measure(bool on) {
        m_measuring = on;
        m_inRound = false;
    }
    const std::vector<Round>& rounds() const { return m_rounds; }

private:
    std::uint64_t bytes() const { return m_counted.bytesWritten() + m_counted.bytesReceived(); }

    const FurnaceLink& m_link;
    const bench::CountingTransport& m_counted;
    QElapsedTimer m_elapsed;
    bool m_measuring = false;
    bool m_inRound = false;
    qint64 m_started = 0;
    std::uint64_t m_bytesAtStart = 0;
    std::uint64_t m_repliesAtStart = 0;
    std::vector<Round> m_rounds;
};

void printRounds(std::vector<Round> rounds, bool office) {
    std::sort(rounds.begin(), rounds.end(),
              [](const Round& a, const Round& b) { return a.seconds < b.seconds; });
    double total = 0;
    std::uint64_t bytes = 0;
    std::uint64_t replyBytes = 0;
    for (const Round& round : rounds) {
        total += round.seconds;
        bytes += round.bytes;
        replyBytes += round.replyBytes;
    }
    const double count = static_cast<double>(rounds.size());
    const double mean = total / count;
    const double median = rounds[rounds.size() / 2].seconds;
    const double wire = static_cast<double>(bytes) / count / kLineBytesPerSecond;
    std::printf("poll rounds           %zu, %.1f bytes each (commands and replies)\n",
                rounds.size(), static_cast<double>(bytes) / count);
    std::printf("round duration        mean %.1f ms, median %.1f ms, min %.1f ms, max %.1f ms\n",
                mean * 1e3, median * 1e3, rounds.front().seconds * 1e3,
                rounds.back().seconds * 1e3);
    // On the pseudo-terminal a command arrives at once; the simulator paces only its replies.
    std::printf("wire time at 9600 Bd  %.1f ms a round, %.1f ms of it replies\n", wire * 1e3,
                static_cast<double>(replyBytes) / count / kLineBytesPerSecond * 1e3);
    std::printf("round / wire time     mean %.3f, max %.3f (goal <= %.1f: %s)\n", mean / wire,
                rounds.back().seconds / wire, kRoundGoal,
                mean / wire <= kRoundGoal ? "met" : "NOT met");
    if (office)
        std::printf("office round          max %.1f ms (goal <= %.0f ms: %s)\n",
                    rounds.back().seconds * 1e3, kOfficeRoundGoal * 1e3,
                    rounds.back().seconds <= kOfficeRoundGoal ? "met" : "NOT met");
}

struct Console {
    SystemClock clock;
    MessageCatalogue catalogue;
    QTemporaryDir folder;
    MessageLog log{clock, folder.path().toStdString()};
    // Nobody at the screen: every box takes its default answer, the port dialog is cancelled,
    // nobody is logged in and no report is asked for.
    test::FakeDialogs dialogs;
    test::FakeSound sound;
    test::FakePortDialog portDialog;
    test::FakePowerGuard power;
    test::FakeModeWindows windows;
    test::FakeReport report;
    ProgramLibrary library;
    test::FakeRunConsole console;
    ComTransport port;
    bench::CountingTransport counted{port};
    QtTimer pollTimer{QtTimer::Kind::Repeating, [this] {
                          rounds.tick();
                          furnace.Timer1Timer();
                      }};
    QtTimer searchTimer{QtTimer::Kind::SingleShot, [this] {
                            furnace.searchTimeout();
                        }};
    QtTimer hotplugTimer{QtTimer::Kind::SingleShot, [this] {
                             furnace.hotplugTimeout();
                         }};
    // The driver is made after the furnace whose link it drives; the access only keeps the
    // reference until the search uses it.
    PlatformLinkAccess access{driver};
    Furnace furnace{{.clock = clock,
                     .catalogue = catalogue,
                     .log = log,
                     .dialogs = dialogs,
                     .sound = sound,
                     .portDialog = portDialog,
                     .power = power,
                     .windows = windows,
                     .report = report,
                     .library = library,
                     .console = console,
                     .nightSound = folder.filePath("tada.wav").toStdString()},
                    {.sink = counted,
                     .serial = access,
                     .hid = access,
                     .closer = access,
                     .pollTimer = pollTimer,
                     .searchTimer = searchTimer,
                     .hotplugTimer = hotplugTimer}};
    LinkDriver driver{furnace.link(), counted, log, catalogue, clock};
    RoundClock rounds{furnace.link(), counted};

    Console() {
        windows.loggedIn = false;
        furnace.setRequestNotifier(&driver);
        QObject::connect(&driver, &LinkDriver::statusChanged, [this] { rounds.replyHandled(); });
    }
    ~Console() { furnace.setRequestNotifier(nullptr); }
};

// The office window as it opens, and the overheat adjustment started from it.
bool openOffice(Console& console, OfficeParameters& office) {
    office.windowOpened();
    console.furnace.handOver().setOfficeFormOpen(true);
    return console.furnace.procedures().overheatAdjustment().start();
}

int measure(Console& console, double seconds, bool office) {
    console.rounds.measure(true);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, [&] {
        const double cpu = cpuSeconds() - cpuBefore;
        const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        console.rounds.measure(false);
        if (console.rounds.rounds().empty() || !console.driver.isOpen()) {
            std::fprintf(stderr, "the console did not keep polling the simulator\n");
            QCoreApplication::exit(1);
            return;
        }
        std::printf("live polling          %.1f s\n", elapsed);
        std::printf("console CPU time      %.3f s = %.3f %% of one core (goal <= %.0f %%: %s)\n",
                    cpu, 100 * cpu / elapsed, 100 * kCpuGoal,
                    cpu / elapsed <= kCpuGoal ? "met" : "NOT met");
        if (office && !console.furnace.procedures().overheatAdjustment().running())
            std::printf("the overheat adjustment ended before the measurement did\n");
        printRounds(console.rounds.rounds(), office);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

int run(double seconds, bool office, const QString& simulatorPath,
        const QStringList& simulatorOptions) {
    Console console;
    SimulatorProcess simulator;
    if (!simulator.start(simulatorPath, QStringList{"--no-control"} + simulatorOptions)) {
        std::fprintf(stderr, "%s\n", simulator.errorText(console.catalogue).c_str());
        return 1;
    }
    console.access.setExtraPorts({simulator.portPath().toStdString()});
    console.furnace.startUp(0);
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (console.driver.isOpen() && console.furnace.status().identified)
            QCoreApplication::exit(0);
    });
    ready.start(50);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(20000);
    if (QCoreApplication::exec() != 0) {
        std::fprintf(stderr, "the console did not find the simulator\n");
        return 1;
    }
    ready.stop();
    deadline.stop();
    OfficeParameters officeWindow(console.furnace.procedures());
    if (office && !openOffice(console, officeWindow)) {
        std::fprintf(stderr, "the overheat adjustment did not start\n");
        return 1;
    }
    QTimer::singleShot(kWarmUpMs, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return measure(console, seconds, office);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool office = !args.isEmpty() && args.front() == "--office";
    if (office)
        args.removeFirst();
    const double seconds = args.size() > 0 ? args[0].toDouble() : 60.0;
    const QString simulator = args.size() > 1 ? args[1] : QStringLiteral(KRN_FURNACE_SIM);
    if (seconds <= 0) {
        std::fprintf(stderr,
                     "usage: krn_bench_poll [--office] [seconds] [simulator [options...]]\n");
        return 2;
    }
    return run(seconds, office, simulator, args.mid(2));
}
