/*
 * Runs one thread that alternates between writing every queued frame and waiting up to one read
 * timeout for an input report. send() only appends to the mutex-guarded queue, and the loop drains
 * that queue through an HidFrameWriter before each read. stop() moves Running to Stopping, so
 * running() turns false, then joins the thread. The loop also ends by itself after telling the
 * lost handler about a dropped write or a failed read.
 */
#include "platform/HidWorker.h"

#include "platform/HidFrameWriter.h"

namespace krn {

HidWorker::HidWorker(HidDevice& device, HidReportLengths lengths, Timing timing, Handlers handlers)
    : m_device(device)
    , m_lengths(lengths)
    , m_timing(timing)
    , m_handlers(std::move(handlers)) {}

HidWorker::~HidWorker() {
    stop();
}

void HidWorker::start() {
    State expected = State::Idle;
    // Only a worker still Idle starts a thread; a second start(), or one after stop(), does
    // nothing.
    if (!m_state.compare_exchange_strong(expected, State::Running))
        return;
    m_thread = std::thread([this] { run(); });
}

void HidWorker::stop() {
    State expected = State::Running;
    // A loop that already reached Finished on its own stays Finished; the join runs either way.
    m_state.compare_exchange_strong(expected, State::Stopping);
    if (m_thread.joinable())
        m_thread.join();
}

void HidWorker::send(std::vector<std::uint8_t> frame) {
    const std::lock_guard lock(m_queueMutex);
    m_outgoing.push_back(std::move(frame));
}

void HidWorker::run() {
    // The writer pauses by sleeping on this thread, and its stillOpen check is the worker's
    // running state, so stop() also ends a write that is being retried.
    HidFrameWriter writer(
        m_device, m_lengths.output, [this] { std::this_thread::sleep_for(m_timing.retryPause); },
        [this] { return running(); });
    std::vector<std::uint8_t> buffer(m_lengths.input);
    // The condition short-circuits: a write that is dropped or abandoned ends the loop before
    // another read.
    while (running() && writePending(writer) && readOne(buffer)) {
    }
    m_state.store(State::Finished);
}

bool HidWorker::takeFrame(std::vector<std::uint8_t>& frame) {
    const std::lock_guard lock(m_queueMutex);
    if (m_outgoing.empty())
        return false;
    frame = std::move(m_outgoing.front());
    m_outgoing.pop_front();
    return true;
}

// Writes every queued frame; false when the loop is to end.
bool HidWorker::writePending(HidFrameWriter& writer) {
    std::vector<std::uint8_t> frame;
    while (takeFrame(frame)) {
        const HidWriteResult result = writer.write(frame);
        // Abandoned means stop() was asked, so only Dropped is reported as a loss.
        if (result == HidWriteResult::Dropped)
            m_handlers.lost(Loss::WriteFailed);
        if (result != HidWriteResult::Sent)
            return false;
    }
    return true;
}

// Reads one input report, if one comes in time, and hands it on; false when the loop is to end.
bool HidWorker::readOne(std::vector<std::uint8_t>& buffer) {
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    buffer.front() = kHidInputReportId;
    const std::optional<std::size_t> count = m_device.readReport(buffer, m_timing.readTimeout);
    if (!count) {
        // A read error once stop() was asked is taken as part of stopping and is not reported.
        if (running())
            m_handlers.lost(Loss::ReadFailed);
        return false;
    }
    // A timed-out read of 0 bytes keeps the loop going, so a queued frame waits at most one read
    // timeout.
    if (*count > 0)
        m_handlers.report({buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(*count)});
    return true;
}

} // namespace krn
