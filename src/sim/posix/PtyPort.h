#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krn::sim {

// A pseudo-terminal standing in for the furnace's serial port: the console opens path(), the
// simulator reads and writes the other end. The line is raw (no echo, no line editing, no
// character translation) at 9600 baud. The simulator keeps the port side open itself, so the
// console may close and reopen it without the simulator's end failing.
class PtyPort {
public:
    // Throws std::system_error when the system has no pseudo-terminal to give.
    PtyPort();
    ~PtyPort();
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;

    const std::string& path() const { return m_path; }
    int fd() const { return m_master; }

    // What the console has written, without waiting; empty when nothing is there.
    std::vector<std::uint8_t> readAvailable();
    // Writes without waiting; returns how many bytes the line took.
    std::size_t write(std::span<const std::uint8_t> bytes);

private:
    int m_master = -1;
    int m_portSide = -1;
    std::string m_path;
};

} // namespace krn::sim
