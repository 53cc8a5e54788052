/*
 * Splits one frame into fixed-length output reports and writes them in order. Each refused report
 * is retried until it goes out, fails kFailuresToDrop times in a row, or the stillOpen check turns
 * false. The first report that does not go out ends the frame with that result.
 */
#include "platform/HidFrameWriter.h"

#include <algorithm>
#include <vector>

namespace krn {

HidFrameWriter::HidFrameWriter(HidDevice& device, std::size_t outputReportLength,
                               std::function<void()> pause, std::function<bool()> stillOpen)
    : m_device(device)
    // A report must carry at least one frame byte after its ID.
    , m_reportLength(std::max<std::size_t>(outputReportLength, 2))
    , m_pause(std::move(pause))
    , m_stillOpen(std::move(stillOpen)) {}

HidWriteResult HidFrameWriter::write(std::span<const std::uint8_t> frame) {
    // Each report carries m_reportLength - 1 frame bytes. For example, length 64 and a 150-byte
    // frame give reports holding 63, 63 and 24 bytes, the last one padded with zeros.
    const std::size_t perReport = m_reportLength - 1;
    std::vector<std::uint8_t> report(m_reportLength);
    // An empty frame sends no report and still returns Sent.
    for (std::size_t sent = 0; sent < frame.size(); sent += perReport) {
        const std::size_t count = std::min(perReport, frame.size() - sent);
        std::fill(report.begin(), report.end(), std::uint8_t{0});
        report[0] = kHidOutputReportId;
        std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(sent), count, report.begin() + 1);
        const HidWriteResult result = writeReport(report);
        if (result != HidWriteResult::Sent)
            return result;
    }
    return HidWriteResult::Sent;
}

HidWriteResult HidFrameWriter::writeReport(std::span<const std::uint8_t> report) {
    for (unsigned failures = 0;;) {
        if (m_device.writeReport(report))
            return HidWriteResult::Sent;
        // The counter is local to this report. Its 5001st failure in a row returns Dropped at
        // once, with no further pause.
        if (++failures >= kFailuresToDrop)
            return HidWriteResult::Dropped;
        m_pause();
        // The check follows each pause, so a stop requested by the owner ends the retries within
        // one pause.
        if (!m_stillOpen())
            return HidWriteResult::Abandoned;
    }
}

} // namespace krn
