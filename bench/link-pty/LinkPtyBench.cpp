// Command exchanges per second between the console's link (LinkDriver over ComTransport) and
// the simulator process on its paced pseudo-terminal, as a share of what a 9600-baud 8N1 line
// could carry for the same bytes.
//
// Usage: krn_bench_link_pty [seconds] [simulator [simulator options...]]
// The simulator's pace printed assumes its default reply timing (2 ms latency, paced bytes).

#include "CountingTransport.h"
#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/wire/FurnaceLink.h"
#include "platform/ComTransport.h"
#include "platform/LinkDriver.h"
#include "platform/SimulatorProcess.h"
#include "support/fakes/FakeDialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstdio>

namespace {

using namespace krn;

// 9600 baud, one start bit, eight data bits, one stop bit.
constexpr double kLineBytesPerSecond = 960.0;
// What the simulator adds on its side: a fixed latency before each reply.
constexpr double kSimulatorLatencySeconds = 0.002;
constexpr double kGoal = 0.9;

// The status reads of one poll tick, asked for over and over.
constexpr std::array kPollSet{Request::Status,
                              Request::Clock,
                              Request::Identify,
                              Request::Mode,
                              Request::ReadEconomy,
                              Request::ZoneTime,
                              Request::ReadSupportTemperature};

struct Result {
    unsigned exchanges = 0;
    unsigned undecoded = 0;
    std::uint64_t commandBytes = 0;
    std::uint64_t replyBytes = 0;
    double seconds = 0;
};

// Keeps exactly one request pending: each handled reply raises the next of the poll set, and
// the driver sends it at once. The counts are taken as each reply completes its exchange, so
// a command still in flight at the end is not counted.
class Repeater final : public LinkObserver {
public:
    Repeater(FurnaceLink& link, const bench::CountingTransport& counted)
        : m_link(link)
        , m_counted(counted) {}

    void commandSent(std::uint8_t) override {}
    void replyHandled(const HandledReply& reply) override {
        if (!m_counting)
            return;
        ++m_result.exchanges;
        if (!reply.decoded)
            ++m_result.undecoded;
        m_result.seconds = static_cast<double>(m_elapsed.nsecsElapsed()) / 1e9;
        m_result.commandBytes = m_counted.bytesWritten() - m_sentBefore;
        m_result.replyBytes = m_counted.bytesReceived() - m_receivedBefore;
        m_link.raise(kPollSet[m_result.exchanges % kPollSet.size()]);
    }
    void pollingHeld(bool) override {}

    void start() {
        m_sentBefore = m_counted.bytesWritten();
        m_receivedBefore = m_counted.bytesReceived();
        m_counting = true;
        m_elapsed.start();
        m_link.raise(kPollSet[0]);
    }
    Result stop() {
        m_counting = false;
        return m_result;
    }

private:
    FurnaceLink& m_link;
    const bench::CountingTransport& m_counted;
    bool m_counting = false;
    QElapsedTimer m_elapsed;
    std::uint64_t m_sentBefore = 0;
    std::uint64_t m_receivedBefore = 0;
    Result m_result;
};

void print(const Result& r) {
    const double lineSeconds =
        static_cast<double>(r.commandBytes + r.replyBytes) / kLineBytesPerSecond;
    const double ratio = lineSeconds / r.seconds;
    // The simulator paces its replies but takes a command off the pseudo-terminal at once;
    // this is the most it can answer in the time measured.
    const double simulatorSeconds = static_cast<double>(r.replyBytes) / kLineBytesPerSecond +
                                    kSimulatorLatencySeconds * r.exchanges;
    const double bytesPerExchange =
        static_cast<double>(r.commandBytes + r.replyBytes) / r.exchanges;
    std::printf("exchanges             %u in %.3f s (%u not decoded)\n", r.exchanges, r.seconds,
                r.undecoded);
    std::printf("bytes                 %llu command + %llu reply, %.1f per exchange\n",
                static_cast<unsigned long long>(r.commandBytes),
                static_cast<unsigned long long>(r.replyBytes), bytesPerExchange);
    std::printf("exchanges per second  %.1f achieved, %.1f wire-limited maximum\n",
                r.exchanges / r.seconds, kLineBytesPerSecond / bytesPerExchange);
    std::printf("ratio to the wire     %.3f (goal %.1f: %s)\n", ratio, kGoal,
                ratio >= kGoal ? "met" : "NOT met");
    std::printf("ratio to the simulator's own pace  %.3f\n", simulatorSeconds / r.seconds);
}

int run(double seconds, const QString& simulatorPath, const QStringList& simulatorOptions) {
    SystemClock clock;
    MessageCatalogue catalogue;
    QTemporaryDir logs;
    MessageLog log(clock, logs.path().toStdString());
    test::FakeDialogs dialogs; // nobody at the screen: every box takes its default
    ComTransport port;
    bench::CountingTransport counted(port);
    FurnaceLink link(counted, clock, catalogue, dialogs);
    LinkDriver driver(link, counted, log, catalogue, clock);
    Repeater repeater(link, counted);
    link.setObserver(&repeater);

    SimulatorProcess simulator;
    if (!simulator.start(simulatorPath, QStringList{"--no-control"} + simulatorOptions)) {
        std::fprintf(stderr, "%s\n", simulator.errorText(catalogue).c_str());
        return 1;
    }
    if (!driver.openPort(simulator.portPath())) {
        std::fprintf(stderr, "%s\n", log.lines().front().c_str());
        return 1;
    }
    // Let the opening's two exchanges finish before counting.
    QTimer::singleShot(500, [&] {
        repeater.start();
        driver.requestRaised();
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
            const Result result = repeater.stop();
            if (result.exchanges == 0 || !driver.isOpen()) {
                std::fprintf(stderr, "the link did not keep up an exchange\n");
                QCoreApplication::exit(1);
                return;
            }
            print(result);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const double seconds = args.size() > 0 ? args[0].toDouble() : 10.0;
    const QString simulator = args.size() > 1 ? args[1] : QStringLiteral(KRN_FURNACE_SIM);
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: krn_bench_link_pty [seconds] [simulator [options...]]\n");
        return 2;
    }
    return run(seconds, simulator, args.mid(2));
}
