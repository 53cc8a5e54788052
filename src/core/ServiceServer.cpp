/*
 * Turns the service-server setting into a bare scheme-and-host address and appends the mass-list
 * page to it to form the download address.
 */
#include "core/ServiceServer.h"

namespace krn::server {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kMassListPage =
    "/Telemetrics/GetFileList.aspx?reg=make_fl&os=Win&path=/krn_mass_settings";

// Strips spaces and tabs from both ends; a text of blanks only gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::string serverAddress(std::string_view setting) {
    std::string_view address = trimmed(setting);
    const auto scheme = address.find(kSchemeEnd);
    const auto hostStart = scheme == std::string_view::npos ? 0 : scheme + kSchemeEnd.size();
    const auto path = address.find('/', hostStart);
    if (path != std::string_view::npos)
        address = address.substr(0, path);
    return std::string(address);
}

std::string serviceServerAddress(const IniFile& consoleParameters) {
    return serverAddress(consoleParameters.readString(kSection, kServiceServerKey, ""));
}

std::string massDownloadUrl(std::string_view address) {
    // No separator is added, because the page starts with '/' and serverAddress has already cut
    // any trailing '/'.
    return std::string(address) + std::string(kMassListPage);
}

} // namespace krn::server
