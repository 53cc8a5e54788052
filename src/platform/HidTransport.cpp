/*
 * Opens an HID device, starts an HidWorker for it and brings the worker's reports and losses back
 * to the owner's thread. open() sizes the reports, bumps the generation, and gives the worker
 * handlers that only emit queued signals tagged with that generation. onReportRead() and
 * onDeviceLost() drop anything from an earlier opening or arriving after close. shutDown() stops
 * and joins the worker before closing the device.
 */
#include "platform/HidTransport.h"

namespace krn {

namespace {

std::size_t usableLength(std::size_t reported) {
    // A report needs its ID and at least one data byte.
    return reported >= 2 ? reported : kHidDefaultReportLength;
}

} // namespace

HidTransport::HidTransport(std::unique_ptr<HidDevice> device, HidWorker::Timing timing,
                           QObject* parent)
    : QObject(parent)
    , m_device(std::move(device))
    , m_timing(timing) {
    // Queued connections make these slots run on this object's thread, even though the signals are
    // emitted on the worker thread.
    connect(this, &HidTransport::reportRead, this, &HidTransport::onReportRead,
            Qt::QueuedConnection);
    connect(this, &HidTransport::deviceLost, this, &HidTransport::onDeviceLost,
            Qt::QueuedConnection);
}

HidTransport::~HidTransport() {
    shutDown();
}

void HidTransport::open(const std::string& target) {
    // Opening while a link is open first closes it, and the listener is told closed() before
    // anything else.
    close();
    if (!m_device->open(target)) {
        if (m_listener)
            m_listener->failed("cannot open the HID device " + target);
        return;
    }
    const HidReportLengths reported = m_device->reportLengths();
    m_lengths = {usableLength(reported.input), usableLength(reported.output)};
    // Each opening gets a new number. Signals queued by a worker from before carry an older one
    // and are ignored.
    const quint64 generation = ++m_generation;
    HidWorker::Handlers handlers{[this, generation](std::vector<std::uint8_t> report) {
                                     emit reportRead(
                                         QByteArray(reinterpret_cast<const char*>(report.data()),
                                                    static_cast<qsizetype>(report.size())),
                                         generation);
                                 },
                                 [this, generation](HidWorker::Loss loss) {
                                     emit deviceLost(static_cast<int>(loss), generation);
                                 }};
    // Setting m_worker is what makes isOpen() true, so the listener sees opened() only with a
    // running worker.
    m_worker = std::make_unique<HidWorker>(*m_device, m_lengths, m_timing, std::move(handlers));
    m_worker->start();
    if (m_listener)
        m_listener->opened();
}

void HidTransport::close() {
    if (!isOpen())
        return;
    shutDown();
    if (m_listener)
        m_listener->closed();
}

// Stops the worker before the device goes, so no call reaches a closed handle.
void HidTransport::shutDown() {
    if (m_worker) {
        m_worker->stop();
        m_worker.reset();
    }
    m_device->close();
}

void HidTransport::write(std::span<const std::uint8_t> bytes) {
    // Frames written while no worker exists are dropped without notice.
    if (m_worker)
        m_worker->send({bytes.begin(), bytes.end()});
}

void HidTransport::onReportRead(const QByteArray& report, quint64 generation) {
    // The report must hold the ID byte and at least one data byte.
    if (generation != m_generation || !isOpen() || report.size() < 2)
        return;
    // Reports with another ID are ignored, and the ID byte itself is not passed to the listener.
    if (static_cast<std::uint8_t>(report.front()) != kHidInputReportId)
        return;
    const auto* data = reinterpret_cast<const std::uint8_t*>(report.constData());
    if (m_listener)
        m_listener->bytesReceived({data + 1, static_cast<std::size_t>(report.size() - 1)});
}

void HidTransport::onDeviceLost(int loss, quint64 generation) {
    if (generation != m_generation || !isOpen())
        return;
    // Resetting the worker makes isOpen() false, so a second loss already queued from the same
    // opening is ignored by the check above.
    shutDown();
    if (!m_listener)
        return;
    m_listener->failed(loss == static_cast<int>(HidWorker::Loss::WriteFailed)
                           ? "the HID device refused a report 5001 times in a row"
                           : "the HID device can no longer be read");
    m_listener->closed();
}

} // namespace krn
