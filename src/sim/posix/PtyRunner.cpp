#include "sim/posix/PtyRunner.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace krn::sim {

namespace {

constexpr int kIdleWakeMs = 20; // the physics and the trainer's commands need no finer grain

SimDuration simSeconds(double seconds) {
    return std::chrono::duration_cast<SimDuration>(std::chrono::duration<double>(seconds));
}

} // namespace

PtyRunner::PtyRunner(FurnaceSimulator& simulator, PtyRunnerSettings settings, std::ostream& portOut,
                     std::ostream& log)
    : m_sim(simulator)
    , m_settings(std::move(settings))
    , m_portOut(portOut)
    , m_log(log)
    , m_control(simulator)
    , m_controlOpen(m_settings.control) {
    m_sim.setOutputHandler([this](const TimedByte& byte) { m_outgoing.push_back(byte.value); });
    if (m_settings.linkPath)
        m_link = std::make_unique<PortLink>(*m_settings.linkPath);
}

int PtyRunner::run(const volatile std::sig_atomic_t& stop) {
    openPort();
    m_realStart = RealClock::now();
    m_simStart = m_sim.now();
    while (stop == 0 && !m_control.quitRequested() && !parentGone()) {
        bool portReadable = false;
        bool controlReadable = false;
        waitForInput(portReadable, controlReadable);
        catchUp();
        exchangeBytes(portReadable);
        followCable();
        if (controlReadable)
            readControl();
    }
    closePort();
    m_log << "simulator stopped" << std::endl;
    return 0;
}

// An orphan is adopted by another process, so a changed parent means the one that started the
// simulator has ended, however it ended; the loop wakes often enough to notice.
bool PtyRunner::parentGone() const {
    if (!m_settings.parentPid || getppid() == *m_settings.parentPid)
        return false;
    m_log << "parent process " << *m_settings.parentPid << " is gone" << std::endl;
    return true;
}

void PtyRunner::openPort() {
    m_port = std::make_unique<PtyPort>();
    if (m_link)
        m_link->pointTo(m_port->path());
    m_portOut << m_port->path() << std::endl;
    m_log << "port " << m_port->path() << (m_link ? " linked as " + *m_settings.linkPath : "")
          << std::endl;
}

void PtyRunner::closePort() {
    if (m_link)
        m_link->remove();
    m_port.reset();
}

int PtyRunner::pollTimeoutMs() const {
    const auto due = m_sim.nextOutputDue();
    if (!due)
        return kIdleWakeMs;
    const double simWait = std::chrono::duration<double>(*due - m_sim.now()).count();
    const double realWaitMs = simWait / m_settings.speed * 1000.0;
    return std::clamp(static_cast<int>(realWaitMs), 0, kIdleWakeMs);
}

void PtyRunner::waitForInput(bool& portReadable, bool& controlReadable) {
    pollfd fds[2] = {{m_port ? m_port->fd() : -1, POLLIN, 0},
                     {m_controlOpen ? STDIN_FILENO : -1, POLLIN, 0}};
    if (poll(fds, 2, pollTimeoutMs()) <= 0)
        return; // timeout, or a signal that the loop checks
    portReadable = (fds[0].revents & POLLIN) != 0;
    controlReadable = (fds[1].revents & (POLLIN | POLLHUP)) != 0;
}

void PtyRunner::catchUp() {
    const auto real = std::chrono::duration<double>(RealClock::now() - m_realStart).count();
    const SimDuration target = m_simStart + simSeconds(real * m_settings.speed);
    if (target > m_sim.now())
        m_sim.advance(target - m_sim.now());
}

void PtyRunner::exchangeBytes(bool portReadable) {
    if (portReadable && m_port) {
        const auto bytes = m_port->readAvailable();
        m_sim.receive(bytes);
        m_sim.advance(SimDuration{0}); // an unpaced reply leaves at once
    }
    if (m_outgoing.empty())
        return;
    const std::size_t written = m_port ? m_port->write(m_outgoing) : 0;
    if (written < m_outgoing.size())
        m_log << "line full: " << m_outgoing.size() - written << " reply bytes lost" << std::endl;
    m_outgoing.clear();
}

void PtyRunner::followCable() {
    if (m_settings.unplugAfterSeconds && !m_unplugDone &&
        m_sim.now() - m_simStart >= simSeconds(*m_settings.unplugAfterSeconds)) {
        m_unplugDone = true;
        std::optional<SimDuration> duration;
        if (m_settings.unplugForSeconds)
            duration = simSeconds(*m_settings.unplugForSeconds);
        m_sim.unplug(duration);
    }
    if (!m_sim.plugged() && m_port) {
        closePort();
        m_log << "port closed: cable unplugged" << std::endl;
    } else if (m_sim.plugged() && !m_port) {
        openPort();
    }
}

// Called only when poll saw input, so the read does not block; standard input is left in its
// blocking mode because the terminal it may share belongs to the shell too.
void PtyRunner::readControl() {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        m_controlOpen = false; // standard input closed: run on without a trainer
        return;
    }
    if (n < 0)
        return;
    m_controlBuffer.append(buffer, static_cast<std::size_t>(n));
    for (auto end = m_controlBuffer.find('\n'); end != std::string::npos;
         end = m_controlBuffer.find('\n')) {
        const std::string line = m_controlBuffer.substr(0, end);
        m_controlBuffer.erase(0, end + 1);
        const std::string answer = m_control.execute(line);
        if (!answer.empty())
            m_log << answer << std::endl;
    }
}

} // namespace krn::sim
