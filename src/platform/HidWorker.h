#pragma once

#include "platform/HidDevice.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace krn {

class HidFrameWriter;

// The HID link's worker thread. hidapi reads only blocking, so the worker owns every report
// read and write of the open device: it writes the frames handed to send() as output reports
// and reads input reports with a short timeout in between. Reports read and a lost link are
// passed to the handlers, which run on the worker thread and must only hand them on.
//
// Lifecycle: Idle -> Running (start) -> Stopping (stop asked) -> Finished. A loop that ends on
// its own (device lost) goes from Running to Finished. The state is the only flag shared with
// the owner; the outgoing queue is under a mutex.
class HidWorker {
public:
    enum class State : std::uint8_t { Idle, Running, Stopping, Finished };
    enum class Loss : std::uint8_t { WriteFailed, ReadFailed };

    struct Timing {
        // How long one read waits; also how long a frame to send may wait for the read.
        std::chrono::milliseconds readTimeout{5};
        std::chrono::milliseconds retryPause{1};
    };

    struct Handlers {
        std::function<void(std::vector<std::uint8_t> report)> report;
        std::function<void(Loss loss)> lost;
    };

    HidWorker(HidDevice& device, HidReportLengths lengths, Timing timing, Handlers handlers);
    ~HidWorker();
    HidWorker(const HidWorker&) = delete;
    HidWorker& operator=(const HidWorker&) = delete;

    void start();
    // Asks the loop to end and waits for it. The device is left open for its owner to close.
    void stop();
    // Queues a frame for the worker to write.
    void send(std::vector<std::uint8_t> frame);

    State state() const { return m_state.load(); }

private:
    void run();
    bool takeFrame(std::vector<std::uint8_t>& frame);
    bool writePending(HidFrameWriter& writer);
    bool readOne(std::vector<std::uint8_t>& buffer);
    bool running() const { return m_state.load() == State::Running; }

    HidDevice& m_device;
    const HidReportLengths m_lengths;
    const Timing m_timing;
    const Handlers m_handlers;

    std::atomic<State> m_state{State::Idle};
    std::mutex m_queueMutex;
    std::deque<std::vector<std::uint8_t>> m_outgoing;
    std::thread m_thread;
};

} // namespace krn
