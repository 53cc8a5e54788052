#pragma once

#include "core/IniFile.h"

#include <string>
#include <string_view>

namespace krn {

// The maker's service server, "ServiceServer" in section "KRN SERVER" of
// console_parameters.ini: where the mass download page and the telemetry upload go.
namespace server {

inline constexpr std::string_view kSection = "KRN SERVER";
inline constexpr std::string_view kServiceServerKey = "ServiceServer";

// The setting as the address pages are appended to: scheme and host (with a port, if any),
// without blanks around it, any path after the host or any trailing '/'. Empty when none is set.
std::string serverAddress(std::string_view setting);
std::string serviceServerAddress(const IniFile& consoleParameters);

// The page listing the mass files the maker offers for download, on the server at `address`.
std::string massDownloadUrl(std::string_view address);

} // namespace server
} // namespace krn
