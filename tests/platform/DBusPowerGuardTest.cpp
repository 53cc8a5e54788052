/*
 * Tests DBusPowerGuard against FakeScreenSaver on a private dbus-daemon started once for the whole
 * suite. The guard and the fake service sit on two separate connections to that bus, so every
 * Inhibit and UnInhibit is a real bus call and its answer arrives asynchronously, which the tests
 * wait for. The `linked` flag feeds the guard's link-state callback and is read on every
 * keepAwake. Cookies are 40 plus the running count of inhibitions, so the first one granted is
 * always 41.
 */
#include "platform/DBusPowerGuard.h"

#include "QtTestApp.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace krn {

// The desktop's screen saver service, as the guard talks to it.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // One Inhibit call as received, kept so the tests can check the application name and reason
    // the guard sent.
    struct Inhibition {
        QString application;
        QString reason;
    };
    std::vector<Inhibition> inhibitions;
    std::vector<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        inhibitions.push_back({application, reason});
        // The first grant returns 41, the second 42, and so on; released cookies can then be
        // matched against these.
        return 40u + static_cast<uint>(inhibitions.size());
    }
    // Records each cookie handed back, in arrival order, without checking that it was ever
    // granted.
    void UnInhibit(uint cookie) { released.push_back(cookie); }
};

namespace {

using namespace std::chrono_literals;

const QString serviceName = QStringLiteral("org.freedesktop.ScreenSaver");

// A session bus of the test's own, with the fake service on a second connection.
class DBusPowerGuardTest : public ::testing::Test {
protected:
    // If dbus-daemon prints no address within 5 s, s_address stays empty and every test in the
    // fixture skips itself in SetUp.
    static void SetUpTestSuite() {
        test::qtApp();
        s_daemon = new QProcess;
        s_daemon->start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!s_daemon->waitForReadyRead(5000))
            return;
        s_address = QString::fromUtf8(s_daemon->readLine()).trimmed();
    }
    static void TearDownTestSuite() {
        // Both named connections are dropped before the daemon is killed, so no connection
        // outlives the bus it used.
        QDBusConnection::disconnectFromBus("krn-guard");
        QDBusConnection::disconnectFromBus("krn-service");
        s_daemon->kill();
        s_daemon->waitForFinished();
        delete s_daemon;
        s_daemon = nullptr;
    }

    void SetUp() override {
        if (s_address.isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a session bus";
        // Two connections with different names give the guard and the service distinct peers on
        // the bus.
        guardBus = QDBusConnection::connectToBus(s_address, "krn-guard");
        serviceBus = QDBusConnection::connectToBus(s_address, "krn-service");
        ASSERT_TRUE(guardBus.isConnected());
        // ExportAllSlots makes Inhibit and UnInhibit callable over D-Bus at the screen saver's
        // object path.
        ASSERT_TRUE(serviceBus.registerObject("/org/freedesktop/ScreenSaver", &screenSaver,
                                              QDBusConnection::ExportAllSlots));
        offerService();
    }
    void TearDown() override {
        if (s_address.isEmpty())
            return;
        serviceBus.unregisterObject("/org/freedesktop/ScreenSaver");
        // Releasing the service name lets the next test register it again through offerService.
        serviceBus.unregisterService(serviceName);
    }

    void offerService() { ASSERT_TRUE(serviceBus.registerService(serviceName)); }
    std::unique_ptr<DBusPowerGuard> makeGuard() {
        // The callback reads `linked` on each call, so tests change the link state simply by
        // assigning the flag.
        return std::make_unique<DBusPowerGuard>(
            catalogue, [this] { return linked; }, guardBus);
    }
    bool waitForInhibitions(std::size_t count) {
        // Waits up to 2 s for at least `count` Inhibit calls to reach the fake service.
        return test::waitFor([&] { return screenSaver.inhibitions.size() >= count; }, 2s);
    }
    bool waitForReleases(std::size_t count) {
        return test::waitFor([&] { return screenSaver.released.size() >= count; }, 2s);
    }

    static inline QProcess* s_daemon = nullptr;
    static inline QString s_address;
    // Unconnected placeholders until SetUp connects them under their names.
    QDBusConnection guardBus{QString()};
    QDBusConnection serviceBus{QString()};
    FakeScreenSaver screenSaver;
    MessageCatalogue catalogue;
    bool linked = true;
};

TEST_F(DBusPowerGuardTest, holdsOneInhibitionWhileLinkedAndGivesItBack) {
    catalogue.setLanguageIndex(Language::English);
    auto guard = makeGuard();
    // Three ticks while linked must still add up to one inhibition.
    for (int tick = 0; tick < 3; ++tick) {
        guard->keepAwake();
        test::spin(20ms);
    }
    ASSERT_TRUE(waitForInhibitions(1));
    ASSERT_TRUE(test::waitFor([&] { return guard->isInhibiting(); }));
    EXPECT_EQ(screenSaver.inhibitions.size(), 1u);
    EXPECT_EQ(screenSaver.inhibitions[0].application, "KRN CONSOLE");
    EXPECT_EQ(screenSaver.inhibitions[0].reason, "KRN furnace link");

    guard->release();
    EXPECT_FALSE(guard->isInhibiting());
    ASSERT_TRUE(waitForReleases(1));
    // The single inhibition was granted cookie 41, and that is the one given back.
    EXPECT_EQ(screenSaver.released, std::vector<uint>{41u});

    // The link opened again: the next tick asks anew.
    guard->keepAwake();
    ASSERT_TRUE(waitForInhibitions(2));
}

TEST_F(DBusPowerGuardTest, asksNothingWhileNoLinkIsOpenAndLetsGoWhenTheLinkCloses) {
    linked = false;
    auto guard = makeGuard();
    guard->keepAwake();
    test::spin(100ms);
    EXPECT_TRUE(screenSaver.inhibitions.empty());
    EXPECT_FALSE(guard->isInhibiting());

    linked = true;
    guard->keepAwake();
    ASSERT_TRUE(test::waitFor([&] { return guard->isInhibiting(); }));
    linked = false;
    guard->keepAwake();
    EXPECT_FALSE(guard->isInhibiting());
    ASSERT_TRUE(waitForReleases(1));
    EXPECT_EQ(screenSaver.released, std::vector<uint>{41u});
}

TEST_F(DBusPowerGuardTest, anInhibitionGrantedAfterTheReleaseIsGivenBackAtOnce) {
    auto guard = makeGuard();
    guard->keepAwake();
    // Called before the guard has been granted a cookie, so the grant that arrives later must be
    // handed straight back.
    guard->release(); // before the service answered
    ASSERT_TRUE(waitForReleases(1));
    EXPECT_EQ(screenSaver.inhibitions.size(), 1u);
    EXPECT_FALSE(guard->isInhibiting());
}

TEST_F(DBusPowerGuardTest, goingAwayGivesTheInhibitionBack) {
    auto guard = makeGuard();
    guard->keepAwake();
    ASSERT_TRUE(test::waitFor([&] { return guard->isInhibiting(); }));
    guard.reset();
    ASSERT_TRUE(waitForReleases(1));
}

TEST_F(DBusPowerGuardTest, withoutTheServiceItStaysQuietAndWaitsBeforeAskingAgain) {
    // With the name released, the guard's Inhibit call has nowhere to go.
    serviceBus.unregisterService(serviceName);
    auto guard = makeGuard();
    guard->keepAwake();
    test::spin(200ms);
    EXPECT_FALSE(guard->isInhibiting());
    // The service comes up; ticks right after the refusal do not flood the bus.
    offerService();
    // Five quick ticks after the refusal must produce no Inhibit call within 100 ms.
    for (int tick = 0; tick < 5; ++tick)
        guard->keepAwake();
    test::spin(100ms);
    EXPECT_TRUE(screenSaver.inhibitions.empty());
}

TEST(DBusPowerGuard, withoutASessionBusItDoesNothing) {
    test::qtApp();
    MessageCatalogue catalogue;
    DBusPowerGuard guard(
        catalogue, [] { return true; }, QDBusConnection("krn-no-bus"));
    guard.keepAwake();
    test::spin(20ms);
    EXPECT_FALSE(guard.isInhibiting());
    guard.release();
}

} // namespace
} // namespace krn

#include "DBusPowerGuardTest.moc"
