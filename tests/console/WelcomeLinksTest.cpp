/*
 * Checks which addresses may go to the desktop as web pages, and which welcome-screen links the
 * settings file makes visible.
 */
#include "console/WelcomeLinks.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

// Only http and https count, in any letter case, and a bare scheme with nothing after it is
// refused.
TEST(WelcomeLinks, onlyWebPagesAreHandedToTheDesktop) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://example.org/update", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"C:\\Windows\\notepad.exe", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWebAddress(c.address), c.web) << c.address;
}

TEST(WelcomeLinks, anEmptyAddressHidesItsLinkAndAutomaticUpdatingHidesTheUpdatePage) {
    test::TempFolder folder;
    IniFile settings(folder.path() / "console_parameters.ini");
    // With neither key in the file, both links read as empty, which hides them.
    EXPECT_FALSE(welcomeLinks(settings, false).updatePage);
    EXPECT_FALSE(welcomeLinks(settings, false).sitePage);

    ASSERT_TRUE(settings.writeString(kLinksSection, kUpdatePageKey, "https://example.org/u"));
    ASSERT_TRUE(settings.writeString(kLinksSection, kSitePageKey, "https://example.org"));
    EXPECT_EQ(welcomeLinks(settings, false).updatePage, "https://example.org/u");
    EXPECT_EQ(welcomeLinks(settings, false).sitePage, "https://example.org");
    // Passing true for automatic updating drops only the update page and keeps the site page.
    EXPECT_FALSE(welcomeLinks(settings, true).updatePage);
    EXPECT_EQ(welcomeLinks(settings, true).sitePage, "https://example.org");
}

} // namespace
} // namespace krn
