#pragma once

#include "platform/HidDevice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace krn {

// How writing a frame over HID ended.
enum class HidWriteResult : std::uint8_t {
    Sent,      // every report went out
    Dropped,   // one report failed too often in a row: the link is to be dropped
    Abandoned, // the link was closed by someone else while a report was being retried
};

// Sends one frame as output reports of a fixed length, each beginning with report ID 1 and
// carrying the next bytes of the frame (the rest of the last report is zero; the receiver goes
// by the frame's own length). A report the device refuses is retried after a pause, for as long
// as the link stays open; its 5001st consecutive failure drops the link.
class HidFrameWriter {
public:
    static constexpr unsigned kFailuresToDrop = 5001;

    HidFrameWriter(HidDevice& device, std::size_t outputReportLength, std::function<void()> pause,
                   std::function<bool()> stillOpen);

    HidWriteResult write(std::span<const std::uint8_t> frame);

private:
    HidWriteResult writeReport(std::span<const std::uint8_t> report);

    HidDevice& m_device;
    std::size_t m_reportLength;
    std::function<void()> m_pause;
    std::function<bool()> m_stillOpen;
};

} // namespace krn
