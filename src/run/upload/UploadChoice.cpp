/*
 * Turns the command line's "PERIOD,MINUTES" into an upload choice, and accepts only the periods
 * and durations that TelemetryUpload lists for its dialog.
 */
#include "run/upload/UploadChoice.h"

#include "run/upload/TelemetryUpload.h"

#include <algorithm>
#include <charconv>

namespace krn {

namespace {

std::optional<std::uint32_t> number(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars does not skip blanks and stops at the first non-digit, so the end check refuses "
    // 30" and "30s"; an empty part is refused outright.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool offered(const auto& choices, std::uint32_t value) {
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

} // namespace

std::optional<UploadChoice> parseUploadChoice(std::string_view text) {
    // Splits at the first comma, so in "30,20,5" the minutes part is "20,5", which fails the end
    // check.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto period = number(text.substr(0, comma));
    const auto minutes = number(text.substr(comma + 1));
    if (!period || !minutes || !offered(TelemetryUpload::kPeriods, *period) ||
        !offered(TelemetryUpload::kDurations, *minutes))
        return std::nullopt;
    return UploadChoice{*period, *minutes};
}

} // namespace krn
