#pragma once

#include "core/Clock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace krn {

// The longest file name, in UTF-8 bytes, that the file systems the console runs on accept.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// "model_serial_yyyymmddhhmm_user.tmt": the furnace, the local minute of writing and the
// logged-in user. The serial number has at least six digits. The user's name is made safe for
// a file name (see fileNameSafe) and cut so that the whole name keeps within kMaxFileNameBytes.
std::string telemetryFileName(std::uint8_t modelCode, std::uint32_t serialNumber,
                              const LocalDateTime& written, std::string_view user);

// A user's name (UTF-8) as part of a file name: the characters file systems refuse (\ / : * ? "
// < > |, control characters, bytes that are no UTF-8) and blanks and dots at its end become '_';
// a longer name is cut at a character boundary to at most `maxBytes` bytes.
std::string fileNameSafe(std::string_view user, std::size_t maxBytes);

} // namespace krn
