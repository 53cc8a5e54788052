#pragma once

#include "QtTestApp.h"
#include "link/wire/FrameReceiver.h"
#include "link/wire/LinkFrame.h"

#include <array>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace krn::test {

// A pseudo-terminal pair made by the test: the console opens the slave as its port, the test
// plays the controller on the master side.
class PseudoTerminal {
public:
    PseudoTerminal() {
        std::array<char, 128> name{};
        if (::openpty(&m_master, &m_slave, name.data(), nullptr, nullptr) != 0)
            return;
        m_slavePath = name.data();
        // A raw line from the start, as a device's port is: bytes sent before the console opens
        // it wait in its queue unchanged and are not echoed.
        termios raw{};
        ::tcgetattr(m_slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() {
        closeMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool valid() const { return m_master >= 0 && !m_slavePath.empty(); }
    const std::string& slavePath() const { return m_slavePath; }
    int master() const { return m_master; }

    // The controller's end hangs up, as an unplugged device would.
    void closeMaster() {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
        // The test's own slave descriptor would keep the line up.
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

    void send(const std::vector<std::uint8_t>& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (errno != EAGAIN)
                return;
        }
    }

    // Whatever the console has written by now.
    std::vector<std::uint8_t> drain() const {
        std::vector<std::uint8_t> bytes;
        std::array<std::uint8_t, 4096> chunk{};
        for (;;) {
            const ssize_t n = ::read(m_master, chunk.data(), chunk.size());
            if (n <= 0)
                return bytes;
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
        }
    }

    // The next command the console sends, with the exact bytes it came in; the Qt event loop
    // keeps running while waiting.
    struct Received {
        LinkFrame frame;
        std::vector<std::uint8_t> bytes;
    };
    std::optional<Received>
    nextCommand(std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
        std::optional<Received> result;
        waitFor(
            [&] {
                const std::vector<std::uint8_t> bytes = drain();
                m_backlog.insert(m_backlog.end(), bytes.begin(), bytes.end());
                while (!m_backlog.empty() && !result) {
                    const std::uint8_t byte = m_backlog.front();
                    m_backlog.pop_front();
                    m_pending.push_back(byte);
                    if (m_receiver.feed(byte)) {
                        m_receiver.takeFrame();
                        result = Received{m_receiver.frame(), m_pending};
                        m_pending.clear();
                    }
                }
                return result.has_value();
            },
            timeout);
        return result;
    }

    termios settings() const {
        termios tio{};
        ::tcgetattr(m_master, &tio);
        return tio;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    FrameReceiver m_receiver;
    std::vector<std::uint8_t> m_pending;
    std::deque<std::uint8_t> m_backlog;
};

} // namespace krn::test
