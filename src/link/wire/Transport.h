#pragma once

#include "link/wire/ByteSink.h"

#include <cstdint>
#include <span>
#include <string>

namespace krn {

// The two ways the controller is reached: a virtual COM port or a USB HID device.
enum class LinkKind : std::uint8_t { Com, Hid };

// What a transport reports. Calls arrive on the thread that drives the link.
class TransportListener {
public:
    virtual ~TransportListener() = default;
    virtual void bytesReceived(std::span<const std::uint8_t> bytes) = 0;
    virtual void opened() = 0;
    virtual void closed() = 0;
    virtual void failed(const std::string& message) = 0;
};

// A plain byte pipe to the controller: open, close and write in; bytes, opened, closed and
// failures out. It knows nothing of frames.
class Transport : public ByteSink {
public:
    // `target` is a port name ("COM3", "/dev/ttyACM0") or a HID device path.
    virtual void open(const std::string& target) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual LinkKind kind() const = 0;
    virtual void setListener(TransportListener* listener) = 0;
};

} // namespace krn
