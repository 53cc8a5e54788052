#pragma once

#include "sim/FurnaceSimulator.h"
#include "sim/SimControl.h"
#include "sim/posix/PortLink.h"
#include "sim/posix/PtyPort.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace krn::sim {

struct PtyRunnerSettings {
    double speed = 1.0; // simulated seconds per real second
    std::optional<std::string> linkPath;
    bool control = true; // trainer commands on standard input
    std::optional<double> unplugAfterSeconds;
    std::optional<double> unplugForSeconds;
    std::optional<int> parentPid; // end when this process is no longer the parent
};

// Runs a simulator on a pseudo-terminal in real time (or faster): the port's path goes to
// `portOut` as a line of its own, once at the start and again after every replug; log lines
// and the answers to trainer commands go to `log`.
class PtyRunner {
public:
    PtyRunner(FurnaceSimulator& simulator, PtyRunnerSettings settings, std::ostream& portOut,
              std::ostream& log);

    // Runs until `stop` becomes non-zero (a signal), the trainer says "quit" or the parent
    // process named in the settings is gone. Returns the process exit code.
    int run(const volatile std::sig_atomic_t& stop);

private:
    using RealClock = std::chrono::steady_clock;

    void openPort();
    void closePort();
    int pollTimeoutMs() const;
    void waitForInput(bool& portReadable, bool& controlReadable);
    void catchUp();
    void exchangeBytes(bool portReadable);
    void followCable();
    void readControl();
    bool parentGone() const;

    FurnaceSimulator& m_sim;
    PtyRunnerSettings m_settings;
    std::ostream& m_portOut;
    std::ostream& m_log;
    SimControl m_control;
    std::unique_ptr<PtyPort> m_port;
    std::unique_ptr<PortLink> m_link;
    std::vector<std::uint8_t> m_outgoing;
    std::string m_controlBuffer;
    bool m_controlOpen;
    bool m_unplugDone = false;
    RealClock::time_point m_realStart;
    SimDuration m_simStart{0};
};

} // namespace krn::sim
