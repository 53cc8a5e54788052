/*
 * Reads the welcome window's link addresses from console_parameters.ini and decides whether an
 * address may be opened as a web page.
 */
#include "console/WelcomeLinks.h"

#include "core/TextCase.h"

namespace krn {

namespace {

std::optional<std::string> address(const IniFile& consoleParameters, std::string_view key) {
    std::string text = consoleParameters.readString(kLinksSection, key, "");
    // An empty or missing value gives nothing, which hides the link.
    if (text.empty())
        return std::nullopt;
    return text;
}

} // namespace

WelcomeLinks welcomeLinks(const IniFile& consoleParameters, bool autoUpdateOn) {
    WelcomeLinks links;
    if (!autoUpdateOn)
        links.updatePage = address(consoleParameters, kUpdatePageKey);
    links.sitePage = address(consoleParameters, kSitePageKey);
    return links;
}

bool isWebAddress(std::string_view address) {
    const std::string lower = foldCase(address);
    for (std::string_view scheme : {"http://", "https://"}) {
        if (lower.starts_with(scheme) && lower.size() > scheme.size())
            return true;
    }
    return false;
}

} // namespace krn
