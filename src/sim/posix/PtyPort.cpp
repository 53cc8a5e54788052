/*
 * Opens a pseudo-terminal for the simulator: the master end is allocated, unlocked and named, then
 * the port side is opened and set raw at 9600 baud. Each failing step closes the descriptors
 * already open before it throws, and the destructor closes both. Both descriptors are
 * non-blocking, so readAvailable and write drain or fill the master end without waiting.
 */
#include "sim/posix/PtyPort.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace krn::sim {

namespace {

[[noreturn]] void fail(const char* what) {
    // errno is read when this runs, so it must be called before anything else can change it.
    throw std::system_error(errno, std::generic_category(), what);
}

void makeRaw(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        fail("reading the terminal settings");
    // cfmakeraw turns off echo, line editing and character translation and sets 8-bit characters.
    cfmakeraw(&settings);
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    // CLOCAL ignores modem control lines and CREAD enables the receiver.
    settings.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(fd, TCSANOW, &settings) != 0)
        fail("setting the terminal to raw mode");
}

} // namespace

PtyPort::PtyPort() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        fail("opening a pseudo-terminal");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        close(m_master);
        throw std::system_error(error, std::generic_category(), "unlocking the pseudo-terminal");
    }
    // ptsname returns a shared static buffer, so the name is copied into m_path straight away.
    const char* name = ptsname(m_master);
    if (name == nullptr) {
        close(m_master);
        fail("naming the pseudo-terminal");
    }
    m_path = name;
    // Keeping this side open means the master does not see a hangup while the console has the port
    // closed.
    m_portSide = open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_portSide < 0) {
        close(m_master);
        fail("opening the port side of the pseudo-terminal");
    }
    try {
        makeRaw(m_portSide);
    } catch (...) {
        close(m_portSide);
        close(m_master);
        throw;
    }
    // Without O_NONBLOCK on the master, readAvailable would wait once the console's bytes are used
    // up instead of returning.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

PtyPort::~PtyPort() {
    close(m_portSide);
    close(m_master);
}

std::vector<std::uint8_t> PtyPort::readAvailable() {
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[512];
    while (true) {
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        // Zero, no more data (EAGAIN) and errors all end the loop; the bytes gathered so far are
        // returned.
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::size_t PtyPort::write(std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + written, bytes.size() - written);
        // A full line buffer makes the write fail with EAGAIN, so the count returned can be short;
        // PtyRunner reports the rest as lost.
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    return written;
}

} // namespace krn::sim
