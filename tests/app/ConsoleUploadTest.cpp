// krn-console --simulate --telemetry-upload as a process: its forms reach a server the test runs
// on 127.0.0.1.
#include "platform/TestHttpServer.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

TEST(ConsoleUpload, theConsolePostsTheSimulatedFurnacesModelAndSerialNumber) {
    test::TestHttpServer server;
    ASSERT_TRUE(server.listen());
    test::TempFolder dataDir;
    ASSERT_TRUE(writeFileAtomically(dataDir / "console_parameters.ini",
                                    "[KRN SERVER]\r\nServiceServer=http://127.0.0.1:" +
                                        std::to_string(server.port()) + "\r\n"));

    QProcess console;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The posts go straight to the test's server, whatever proxy the machine names.
    for (const char* proxy :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        environment.remove(proxy);
    console.setProcessEnvironment(environment);
    console.setProgram(KRN_CONSOLE);
    console.setArguments({"--simulate", "--data-dir", QString::fromStdString(dataDir.path()),
                          "--simulator-arg", "--model", "--simulator-arg", "22", "--simulator-arg",
                          "--serial", "--simulator-arg", "654321", "--telemetry-upload", "10,5"});
    console.start();
    ASSERT_TRUE(console.waitForStarted());

    const bool posted = QTest::qWaitFor([&] { return server.requests.size() >= 2; }, 40'000);
    console.kill();
    console.waitForFinished();
    ASSERT_TRUE(posted);
    for (const test::TestHttpServer::Request& request : server.requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_TRUE(request.body.startsWith("req=synhTM&devType=1&devId=22&serNum=654321&"))
            << request.body.toStdString();
    }
}

} // namespace
} // namespace krn
