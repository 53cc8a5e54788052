#include "run/upload/UploadEndpoint.h"

#include "core/ServiceServer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace krn {

namespace {

constexpr std::string_view kPage = "/Telemetrics/SynchronizationTeleMetric.aspx";
constexpr std::array<std::string_view, 2> kSchemes{"http://", "https://"};
constexpr unsigned long kHighestPort = 65535;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool isHostName(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-';
    });
}

// "[v6 address]": hexadecimal digits, colons and dots between the brackets.
bool isBracketedAddress(std::string_view host) {
    // "[]" is refused by the size check, since at least one character must sit between the
    // brackets.
    if (host.size() < 3 || host.front() != '[' || host.back() != ']')
        return false;
    const std::string_view inside = host.substr(1, host.size() - 2);
    return std::all_of(inside.begin(), inside.end(), [](unsigned char c) {
        return std::isxdigit(c) != 0 || c == ':' || c == '.';
    });
}

bool isPort(std::string_view port) {
    if (!isDigits(port) || port.size() > 5)
        return false;
    // At most five digits reach stoul, so it cannot overflow; 99999 is parsed and then refused by
    // the range check, and so is port 0.
    const unsigned long value = std::stoul(std::string(port));
    return value >= 1 && value <= kHighestPort;
}

bool isHostAndPort(std::string_view authority) {
    // The last colon is a port separator only when it comes after the last ']': "[::1]" has no
    // port, while "[::1]:8080" has port 8080; "host:" fails because its empty port is not digits.
    const auto bracketEnd = authority.rfind(']');
    const auto colon = authority.rfind(':');
    const bool hasPort = colon != std::string_view::npos &&
                         (bracketEnd == std::string_view::npos || colon > bracketEnd);
    const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
    if (hasPort && !isPort(authority.substr(colon + 1)))
        return false;
    // Only letters, digits, '.' and '-' pass as a host name, so a user name with '@', a path with
    // '/' or a query with '?' makes the whole setting fail.
    return isHostName(host) || isBracketedAddress(host);
}

} // namespace

std::optional<std::string> uploadUrl(std::string_view serverSetting) {
    const std::string address = server::serverAddress(serverSetting);
    const std::string lower = lowerCase(address);
    for (const std::string_view scheme : kSchemes) {
        if (!lower.starts_with(scheme))
            continue;
        const std::string_view authority = std::string_view(address).substr(scheme.size());
        if (!isHostAndPort(authority))
            return std::nullopt;
        return std::string(scheme) + std::string(authority) + std::string(kPage);
    }
    // An address with no recognised scheme yields nothing.
    return std::nullopt;
}

} // namespace krn
