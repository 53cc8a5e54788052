#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace krn {

// A period and a duration the upload's dialog offers.
struct UploadChoice {
    std::uint32_t periodSeconds = 0;
    std::uint32_t minutes = 0;

    bool operator==(const UploadChoice&) const = default;
};

// "PERIOD,MINUTES" of the command line; nothing unless both are among the dialog's choices.
std::optional<UploadChoice> parseUploadChoice(std::string_view text);

} // namespace krn
