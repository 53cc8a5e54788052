/*
 * Joins the simulator to the link as a serial port: written bytes go straight in and are answered
 * at once, while the replies wait in an inbox until deliver() hands them to the listener.
 */
#include "app/tool/preview/SimulatorPort.h"

#include <utility>

namespace krn::preview {

void SimulatorPort::open(const std::string& target) {
    if (target != m_name) {
        if (m_listener)
            m_listener->failed("no such port");
        return;
    }
    m_open = true;
    m_inbox.clear();
    if (m_listener)
        m_listener->opened();
}

void SimulatorPort::close() {
    if (!m_open)
        return;
    m_open = false;
    m_inbox.clear();
    if (m_listener)
        m_listener->closed();
}

void SimulatorPort::write(std::span<const std::uint8_t> bytes) {
    if (m_observer) {
        for (const std::uint8_t byte : bytes) {
            // Bytes go through the frame receiver only while an observer is set, and it is told
            // once for each completed frame.
            if (!m_written.feed(byte))
                continue;
            m_observer(m_written.frame());
            m_written.takeFrame();
        }
    }
    m_simulator.receive(bytes);
    // The reply of an unpaced simulator is released without time passing.
    m_simulator.advance(sim::SimDuration{0});
    takeOutput();
}

void SimulatorPort::elapse(std::chrono::milliseconds step) {
    m_simulator.advance(step);
    takeOutput();
}

bool SimulatorPort::deliver() {
    // The inbox is emptied even when nothing can take it, so bytes that wait while the port is
    // closed or has no listener are dropped.
    const std::vector<std::uint8_t> bytes = std::exchange(m_inbox, {});
    if (bytes.empty() || !m_open || !m_listener)
        return false;
    m_listener->bytesReceived(bytes);
    return true;
}

void SimulatorPort::takeOutput() {
    const std::vector<std::uint8_t> sent = m_simulator.takeOutput();
    if (m_open)
        m_inbox.insert(m_inbox.end(), sent.begin(), sent.end());
}

} // namespace krn::preview
