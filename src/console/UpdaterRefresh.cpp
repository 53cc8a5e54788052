/*
 * Finds the file in an updates folder whose name carries the highest "[major_minor]" version above
 * the installed one, and copies it over the updater. takeNumber and takeSeparator each consume
 * text from the front of a shared string_view, so versionInFileName and installedUpdaterVersion
 * parse by calling them one after the other on the same view. refreshUpdater scans with
 * newestDelivery, reads the chosen file whole, writes it with writeFileAtomically, and then adds
 * execute permission.
 */
#include "console/UpdaterRefresh.h"

#include "core/DataFolders.h"
#include "core/IniFile.h"

#include <charconv>
#include <string>
#include <system_error>

namespace krn {

namespace {

// The decimal number at the front of `text`, which is then dropped from it; nothing when there
// is no digit there or the number does not fit 16 bits.
std::optional<std::uint16_t> takeNumber(std::string_view& text) {
    std::uint16_t value = 0;
    const char* const end = text.data() + text.size();
    // A leading sign, a space or an empty text gives invalid_argument, and a value above 65535
    // gives result_out_of_range; either returns nothing and leaves the view as it was.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

bool takeSeparator(std::string_view& text) {
    if (!text.starts_with('_'))
        return false;
    text.remove_prefix(1);
    return true;
}

// The newest plain file of the folder above `installed`; an unreadable folder has none.
std::optional<std::filesystem::path> newestDelivery(const std::filesystem::path& folder,
                                                    UpdaterVersion installed) {
    std::optional<std::filesystem::path> newest;
    // Starting from the installed version means only a strictly greater version wins, so an equal
    // one never replaces the updater; of two files with the same version, the first one the
    // iteration meets stays.
    UpdaterVersion newestVersion = installed;
    std::error_code error;
    // An error opening the folder ends the loop before any entry; an error while advancing stops
    // the scan but keeps whatever was found so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        // typeError is not looked at: an entry whose type cannot be read is skipped as if it were
        // not a regular file.
        if (!entry->is_regular_file(typeError))
            continue;
        const auto version = versionInFileName(pathToUtf8(entry->path().filename()));
        if (version && *version > newestVersion) {
            newestVersion = *version;
            newest = entry->path();
        }
    }
    return newest;
}

} // namespace

std::optional<UpdaterVersion> versionInFileName(std::string_view name) {
    const std::size_t open = name.find('[');
    const std::size_t close = name.find(']');
    // Only the first '[' and the first ']' count: "]x[1_2]" has ']' at 0 and '[' at 2, so it is
    // rejected even though a proper pair follows.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    std::string_view text = name.substr(open + 1, close - open - 1);
    const auto major = takeNumber(text);
    if (!major || !takeSeparator(text))
        return std::nullopt;
    const auto minor = takeNumber(text);
    // Trailing text rejects the name: "[3_12]" gives {3, 12}, but in "[3_12a]" the "a" remains
    // after the minor number, so there is no version.
    if (!minor || !text.empty())
        return std::nullopt;
    return UpdaterVersion{*major, *minor};
}

UpdaterVersion installedUpdaterVersion(std::string_view text) {
    UpdaterVersion version;
    const auto major = takeNumber(text);
    if (!major)
        return version;
    version.major = *major;
    // "2_0" and "2" both give {2, 0}, "2_x" gives {2, 0}, and "x" stops at the major number and
    // gives {0, 0}.
    if (takeSeparator(text))
        version.minor = takeNumber(text).value_or(0);
    return version;
}

std::optional<std::filesystem::path> refreshUpdater(const std::filesystem::path& updatesFolder,
                                                    const std::filesystem::path& updater,
                                                    UpdaterVersion installed) {
    const auto newest = newestDelivery(updatesFolder, installed);
    if (!newest)
        return std::nullopt;
    const std::optional<std::string> bytes = readWholeFile(*newest);
    if (!bytes || !writeFileAtomically(updater, *bytes))
        return std::nullopt;
    using std::filesystem::perms;
    std::error_code error;
    // perm_options::add keeps the existing bits. The updater has already been replaced by this
    // point, so a permission error returns nothing even though the new file is in place.
    std::filesystem::permissions(updater,
                                 perms::owner_exec | perms::group_exec | perms::others_exec,
                                 std::filesystem::perm_options::add, error);
    if (error)
        return std::nullopt;
    return newest;
}

} // namespace krn
