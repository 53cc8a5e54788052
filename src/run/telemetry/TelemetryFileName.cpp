/*
 * Builds the name a telemetry file is saved under. A printf prefix holds the model, the padded
 * serial number and the local minute, and the user's name follows through fileNameSafe, limited to
 * the bytes left after the prefix and the extension. fileNameSafe walks the name one UTF-8
 * character at a time: utf8Length gives each character's size, and isRefused decides which
 * single-byte characters become '_'.
 */
#include "run/telemetry/TelemetryFileName.h"

#include <cstdio>
#include <string_view>

namespace krn {

namespace {

constexpr std::string_view kRefused = "\\/:*?\"<>|";
constexpr std::string_view kExtension = ".tmt";

// The length of the UTF-8 character that starts at `at`; 0 when the bytes there are none.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 fall to 0 because they can only start overlong two-byte forms. For example,
    // 0xC3 0xA9 is one two-byte character.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points beyond U+10FFFF are no characters.
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

bool isRefused(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || kRefused.find(c) != std::string_view::npos;
}

} // namespace

std::string fileNameSafe(std::string_view user, std::size_t maxBytes) {
    std::string safe;
    for (std::size_t at = 0; at < user.size();) {
        const std::size_t length = utf8Length(user, at);
        const std::size_t taken = length == 0 ? 1 : length;
        // A character that does not fit ends the walk, so the cut never splits a multi-byte
        // sequence. A bad byte counts as one byte, since it becomes a single '_'.
        if (safe.size() + taken > maxBytes)
            break;
        if (length == 0 || (length == 1 && isRefused(user[at])))
            safe += '_';
        else
            safe.append(user.substr(at, length));
        at += taken;
    }
    // Example: "Ann. " becomes "Ann__". An empty name stays empty, which gives "..._.tmt".
    for (auto end = safe.rbegin(); end != safe.rend() && (*end == '.' || *end == ' '); ++end)
        *end = '_';
    return safe;
}

std::string telemetryFileName(std::uint8_t modelCode, std::uint32_t serialNumber,
                              const LocalDateTime& written, std::string_view user) {
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "%u_%06u_%04d%02d%02d%02d%02d_",
                  static_cast<unsigned>(modelCode), static_cast<unsigned>(serialNumber),
                  written.year, written.month, written.day, written.hour, written.minute);
    std::string name = prefix;
    // With a two-digit model and a six-digit serial the prefix is 23 bytes, which leaves 228 bytes
    // for the user's name.
    name += fileNameSafe(user, kMaxFileNameBytes - name.size() - kExtension.size());
    name += kExtension;
    return name;
}

} // namespace krn
