/*
 * An in-memory HidDevice for the link tests. One mutex guards all of its state; readReport waits
 * on a condition variable that pushInput and breakReads signal, so a worker thread can block on
 * input until the test supplies it. Writes pass through two failure controls: failAllWrites
 * refuses every write, and failWrites queues, one entry per report, how many attempts fail before
 * that report goes through. Reports that succeed are kept in order for written(), and every
 * attempt counts toward attempts().
 */
#pragma once

#include "platform/HidDevice.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace krn::test {

// A HID device in memory. Writes can be made to fail; input reports are queued by the test.
// Safe to use from the link's worker thread and the test at once.
class FakeHidDevice final : public HidDevice {
public:
    using Report = std::vector<std::uint8_t>;

    // Records the path even when refuseOpen makes the open fail.
    bool open(const std::string& path) override {
        const std::lock_guard lock(m_mutex);
        openedPath = path;
        m_open = !refuseOpen;
        return m_open;
    }
    void close() override {
        const std::lock_guard lock(m_mutex);
        m_open = false;
    }
    bool isOpen() const override {
        const std::lock_guard lock(m_mutex);
        return m_open;
    }

    bool writeReport(std::span<const std::uint8_t> report) override {
        const std::lock_guard lock(m_mutex);
        // Failed attempts count too, so tests can see how often the writer retried.
        ++m_attempts;
        if (failAllWrites.load())
            return false;
        // Example: failWrites({2}) makes the first two attempts fail; the third pops the entry and
        // records the report.
        if (!m_failuresBeforeSuccess.empty() && m_failuresBeforeSuccess.front() > 0) {
            --m_failuresBeforeSuccess.front();
            return false;
        }
        if (!m_failuresBeforeSuccess.empty())
            m_failuresBeforeSuccess.pop_front();
        m_written.emplace_back(report.begin(), report.end());
        return true;
    }

    std::optional<std::size_t> readReport(std::span<std::uint8_t> report,
                                          std::chrono::milliseconds timeout) override {
        std::unique_lock lock(m_mutex);
        // Returns early once input is queued or reads are broken, otherwise after `timeout`.
        m_inputArrived.wait_for(lock, timeout,
                                [this] { return !m_input.empty() || failReads.load(); });
        // A broken read wins even over queued input.
        if (failReads.load())
            return std::nullopt;
        // A timeout with nothing queued yields zero bytes rather than a failure.
        if (m_input.empty())
            return 0;
        const Report next = std::move(m_input.front());
        m_input.pop_front();
        // A queued report longer than the caller's buffer is cut to the buffer's size.
        const std::size_t count = std::min(next.size(), report.size());
        std::copy_n(next.begin(), count, report.begin());
        return count;
    }

    HidReportLengths reportLengths() const override { return lengths; }
    std::string manufacturer() const override { return "KESTOR"; }
    std::string product() const override { return "KRN"; }
    std::string serialNumber() const override { return "000001"; }

    // Each entry: how often the next report's write fails before it succeeds.
    void failWrites(std::initializer_list<unsigned> failuresPerReport) {
        const std::lock_guard lock(m_mutex);
        // Replaces any failure counts still pending.
        m_failuresBeforeSuccess.assign(failuresPerReport.begin(), failuresPerReport.end());
    }
    void pushInput(Report report) {
        {
            const std::lock_guard lock(m_mutex);
            m_input.push_back(std::move(report));
        }
        // Notifies after the lock is released, so the woken reader does not block on the mutex
        // straight away.
        m_inputArrived.notify_all();
    }
    void breakReads() {
        failReads.store(true);
        m_inputArrived.notify_all();
    }

    std::vector<Report> written() const {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }
    unsigned attempts() const {
        const std::lock_guard lock(m_mutex);
        return m_attempts;
    }

    HidReportLengths lengths{64, 64};
    bool refuseOpen = false;
    std::atomic<bool> failAllWrites{false};
    std::atomic<bool> failReads{false};
    std::string openedPath;

private:
    // Mutable so the const accessors can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_inputArrived;
    bool m_open = false;
    unsigned m_attempts = 0;
    std::deque<unsigned> m_failuresBeforeSuccess;
    std::vector<Report> m_written;
    std::deque<Report> m_input;
};

} // namespace krn::test
