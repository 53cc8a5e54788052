#include "run/upload/UploadEndpoint.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

TEST(UploadEndpointTest, theTelemetryPageGoesAfterAnHttpOrHttpsServer) {
    struct Case {
        const char* setting;
        std::optional<std::string> url;
    };
    const std::string page = "/Telemetrics/SynchronizationTeleMetric.aspx";
    const Case cases[] = {
        {"http://service.example", "http://service.example" + page},
        {"  https://service.example:8443/old/page  ", "https://service.example:8443" + page},
        {"HTTP://127.0.0.1:8080", "http://127.0.0.1:8080" + page},
        {"http://[::1]:80/", "http://[::1]:80" + page},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"service.example", std::nullopt},
        {"ftp://service.example", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"http://", std::nullopt},
        {"http://host:0", std::nullopt},
        {"http://host:65536", std::nullopt},
        {"http://host:", std::nullopt},
        {"http://user:secret@host", std::nullopt},
        {"http://host name", std::nullopt},
        {"http://host?x=1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uploadUrl(c.setting), c.url) << c.setting;
}

} // namespace
} // namespace krn
