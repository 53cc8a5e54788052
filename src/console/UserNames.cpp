/*
 * Trims, validates and lists user names, where each user is a folder in the users folder.
 * isValidUserName rejects empty, overlong, non-UTF-8 and untrimmed names, device names, and names
 * with control characters or any character of kRefused. checkNewUserName adds a case-insensitive
 * clash test against every entry of the folder. listUsers keeps only directories and sorts them by
 * folded case. entriesOf reads a folder for both.
 */
#include "console/UserNames.h"

#include "core/DataFolders.h"
#include "core/TextCase.h"
#include "core/TextEncoding.h"

#include <algorithm>
#include <array>

namespace krn {

namespace {

constexpr std::size_t kMaxCharacters = 150;
constexpr std::size_t kMaxBytes = 255;
// These are matched only against decoded code points below 0x80, so the bytes of a multi-byte
// character can never match them.
constexpr std::string_view kRefused = "\\/.:<>\"|?*";
constexpr std::string_view kSpaces = " \t\r\n\v\f";

bool isControl(char32_t c) {
    // This covers the C0 controls, DEL and the C1 range.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isDeviceName(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kPlain{"con", "prn", "aux", "nul"};
    const std::string folded = foldCase(name);
    if (std::find(kPlain.begin(), kPlain.end(), folded) != kPlain.end())
        return true;
    // "com1" to "com9" and "lpt1" to "lpt9" are device names in any case, while "com0" and "com10"
    // are not.
    return folded.size() == 4 && (folded.starts_with("com") || folded.starts_with("lpt")) &&
           folded[3] >= '1' && folded[3] <= '9';
}

// The entries' names in the folder; none when it cannot be read.
template <typename Keep>
std::vector<std::string> entriesOf(const std::filesystem::path& folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code constructor leaves an end iterator when the folder cannot be opened, so the
    // loop runs zero times and returns no names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (keep(entry))
            names.push_back(pathToUtf8(entry.path().filename()));
    }
    return names;
}

} // namespace

std::string trimUserName(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {};
    // For example, "  Ann \t" gives "Ann", and a text of only spaces gives an empty name.
    return std::string(typed.substr(first, typed.find_last_not_of(kSpaces) - first + 1));
}

bool isValidUserName(std::string_view name) {
    if (name.empty() || name.size() > kMaxBytes || !encoding::isValidUtf8(name) ||
        name != trimUserName(name) || isDeviceName(name))
        return false;
    std::size_t characters = 0;
    // Characters are counted per decoded code point, so up to 150 characters are allowed but never
    // more than 255 bytes.
    for (std::size_t pos = 0; pos < name.size(); ++characters) {
        const auto c = encoding::decodeUtf8(name, pos);
        if (!c || isControl(*c) ||
            (*c < 0x80 && kRefused.find(static_cast<char>(*c)) != std::string_view::npos))
            return false;
    }
    return characters <= kMaxCharacters;
}

NewUserName checkNewUserName(std::string_view name, const std::filesystem::path& usersFolder) {
    if (!isValidUserName(name))
        return NewUserName::Invalid;
    // Every entry counts, plain files too, since a file would also block a folder of that name.
    const auto all = entriesOf(usersFolder, [](const auto&) { return true; });
    const bool taken = std::any_of(all.begin(), all.end(), [&](const std::string& entry) {
        return equalsIgnoreCase(entry, name);
    });
    return taken ? NewUserName::Exists : NewUserName::Ok;
}

std::vector<std::string> listUsers(const std::filesystem::path& usersFolder) {
    std::vector<std::string> users = entriesOf(usersFolder, [](const auto& entry) {
        std::error_code error;
        return entry.is_directory(error); // follows a link to its folder
    });
    // UTF-8 orders bytes as it orders code points; the exact name breaks ties.
    std::sort(users.begin(), users.end(), [](const std::string& a, const std::string& b) {
        const std::string foldedA = foldCase(a);
        const std::string foldedB = foldCase(b);
        // Names that fold to the same text, such as "Ann" and "ANN", are ordered by their exact
        // bytes, so the sort is the same every time.
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    return users;
}

} // namespace krn
