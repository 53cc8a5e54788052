#pragma once

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <functional>

namespace krn::test {

// The event loop the transports need; one for the whole test run.
inline QCoreApplication& qtApp() {
    static int argc = 1;
    static char name[] = "krn_platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `done` holds or `timeout` has passed; returns `done()`.
inline bool waitFor(const std::function<bool()>& done,
                    std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
    qtApp();
    return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

// Runs the event loop for a while.
inline void spin(std::chrono::milliseconds time) {
    qtApp();
    QTest::qWait(static_cast<int>(time.count()));
}

} // namespace krn::test
