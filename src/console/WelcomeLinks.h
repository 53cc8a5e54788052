#pragma once

#include "core/IniFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace krn {

// The welcome window's links to the maker's pages, from console_parameters.ini: an empty or
// missing address hides its link.
inline constexpr std::string_view kLinksSection = "KRN LINKS";
inline constexpr std::string_view kUpdatePageKey = "UpdatePage";
inline constexpr std::string_view kSitePageKey = "SitePage";

struct WelcomeLinks {
    // Shown only while automatic updating is off: the updater brings new versions otherwise.
    std::optional<std::string> updatePage;
    std::optional<std::string> sitePage;
};

WelcomeLinks welcomeLinks(const IniFile& consoleParameters, bool autoUpdateOn);

// Only web pages are handed to the desktop: a settings file must not start programs or open
// local files through a link.
bool isWebAddress(std::string_view address);

} // namespace krn
