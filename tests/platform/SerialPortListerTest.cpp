/*
 * Checks that SerialPortLister runs its listing function away from the calling thread and puts the
 * extra ports after the system's without repeating any. It also checks that a request made during
 * a listing is answered by that same listing, and that destroying the lister waits for its worker.
 * Each test calls test::qtApp first, then waits with test::waitFor or test::spin so the worker's
 * queued signal can reach the spy.
 */
#include "platform/SerialPortLister.h"

#include "QtTestApp.h"

#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace krn {
namespace {

using namespace std::chrono_literals;

TEST(SerialPortLister, listsOnAWorkerAndAddsTheExtraPortsOnce) {
    test::qtApp();
    // Atomic because the worker writes it inside the listing function while the test thread reads
    // it after the signal.
    std::atomic<const QThread*> listedOn{nullptr};
    SerialPortLister lister([&] {
        listedOn = QThread::currentThread();
        return std::vector<std::string>{"ttyS0", "ttyUSB0"};
    });
    // ttyUSB0 is both listed by the system and named as extra, so the result holds it once in the
    // system's place, with /dev/pts/3 last.
    lister.setExtraPorts({"ttyUSB0", "/dev/pts/3"});
    QSignalSpy listed(&lister, &SerialPortLister::listed);
    lister.list();
    // The test expects list() to return while the listing is still running.
    EXPECT_TRUE(lister.isListing());
    ASSERT_TRUE(test::waitFor([&] { return listed.count() == 1; }));
    EXPECT_EQ(listed.at(0).at(0).toStringList(), (QStringList{"ttyS0", "ttyUSB0", "/dev/pts/3"}));
    EXPECT_FALSE(lister.isListing());
    EXPECT_NE(listedOn.load(), nullptr);
    EXPECT_NE(listedOn.load(), QThread::currentThread());
}

TEST(SerialPortLister, aRequestWhileListingIsAnsweredByTheRunningListing) {
    test::qtApp();
    std::atomic<int> calls{0};
    std::atomic<bool> release{false};
    SerialPortLister lister([&] {
        ++calls;
        while (!release)
            std::this_thread::sleep_for(2ms);
        return std::vector<std::string>{"ttyACM0"};
    });
    QSignalSpy listed(&lister, &SerialPortLister::listed);
    lister.list();
    // This call comes while the function is held in its loop, and calls staying at 1 shows it
    // starts no second run.
    lister.list();
    release = true;
    ASSERT_TRUE(test::waitFor([&] { return listed.count() == 1; }));
    // Spinning past the first signal gives any second listing time to report before the counts are
    // checked.
    test::spin(50ms);
    EXPECT_EQ(listed.count(), 1);
    EXPECT_EQ(calls, 1);
    // The next request lists afresh.
    lister.list();
    ASSERT_TRUE(test::waitFor([&] { return listed.count() == 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(SerialPortLister, goingAwayWhileListingWaitsForTheWorker) {
    test::qtApp();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        // The lambda holds its own shared_ptr copy, so the flag outlives this block even if the
        // worker runs past it.
        SerialPortLister lister([finished] {
            std::this_thread::sleep_for(100ms);
            *finished = true;
            return std::vector<std::string>{};
        });
        lister.list();
    }
    // This can only be true if the destructor waited out the worker's 100 ms sleep.
    EXPECT_TRUE(*finished);
    test::spin(20ms); // the finished notice of the gone lister is dropped
}

} // namespace
} // namespace krn
