#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace krn {

// An updater's version, "major_minor"; newer means a greater pair, major first.
struct UpdaterVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    auto operator<=>(const UpdaterVersion&) const = default;
};

// The version a delivered updater carries in its file name: the text between the first '[' and
// the first ']', such as "[3_12]". Nothing when that text is not two numbers of 0..65535.
std::optional<UpdaterVersion> versionInFileName(std::string_view name);

// The installed updater's version as the settings record it ("2_0"): the leading numbers, a
// missing or unreadable part counting as 0, so that any delivered version replaces an unknown
// one.
UpdaterVersion installedUpdaterVersion(std::string_view text);

// Replaces the updater with the newest file of the updates folder whose version is above the
// installed one, atomically and executable. Returns the file put in place; nothing when no file
// is newer or the updater could not be replaced by it (a failed write leaves the old one whole).
std::optional<std::filesystem::path> refreshUpdater(const std::filesystem::path& updatesFolder,
                                                    const std::filesystem::path& updater,
                                                    UpdaterVersion installed);

} // namespace krn
