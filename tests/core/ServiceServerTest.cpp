/*
 * Checks how the service server address comes from the console setting. serverAddress trims spaces
 * and keeps only scheme, host and port, dropping any path and trailing slashes, with or without a
 * scheme. serviceServerAddress reads the setting from the file's server section and gives an empty
 * address when there is none. massDownloadUrl appends a fixed page path and query.
 */
#include "core/ServiceServer.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(ServiceServer, theSettingGivesSchemeAndHostOnly) {
    const struct {
        const char* setting;
        const char* address;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"https://service.example.com", "https://service.example.com"},
        {"https://service.example.com/", "https://service.example.com"},
        {"https://service.example.com//", "https://service.example.com"},
        {"  http://10.0.0.5:8080/  ", "http://10.0.0.5:8080"},
        {"https://service.example.com/Telemetrics/", "https://service.example.com"},
        {"service.example.com/", "service.example.com"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server::serverAddress(c.setting), c.address) << "'" << c.setting << "'";
}

TEST(ServiceServer, theAddressIsReadFromTheConsoleSettings) {
    test::TempFolder folder;
    IniFile file(folder / "console_parameters.ini");
    // A settings file that does not exist yet reads as no setting.
    EXPECT_EQ(server::serviceServerAddress(file), "") << "no file";
    ASSERT_TRUE(file.writeString("KRN SERVER", "ServiceServer", "https://krn.example.org/"));
    EXPECT_EQ(server::serviceServerAddress(file), "https://krn.example.org");
}

TEST(ServiceServer, theMassPageKeepsItsQueryUnencoded) {
    // The slash inside the query value stays literal and is not percent-encoded.
    EXPECT_EQ(server::massDownloadUrl("https://krn.example.org"),
              "https://krn.example.org/Telemetrics/GetFileList.aspx?reg=make_fl&os=Win&path=/"
              "krn_mass_settings");
}

} // namespace
} // namespace krn
