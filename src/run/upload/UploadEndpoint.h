#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krn {

// Where the forms go: the service server's setting (an http or https address, with a port if
// any) and the server's telemetry page. Nothing when the setting is empty, names another scheme
// or carries anything but a host and a port: a user name and password in it are refused too,
// as the setting is stored in the clear.
std::optional<std::string> uploadUrl(std::string_view serverSetting);

} // namespace krn
