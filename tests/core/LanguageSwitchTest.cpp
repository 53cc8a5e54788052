/*
 * Checks switchLanguage, which sets the catalogue's language and records it in the console
 * settings file and, when a user file is given, in that file as well. It returns true when the
 * language changed, and writes nothing when the same language is chosen again. Settings that
 * cannot be written do not block the change.
 */
#include "core/LanguageSwitch.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::bytesOf;

class LanguageSwitchTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    IniFile m_console{m_folder / "console_parameters.ini"};
    IniFile m_user{m_folder / "user_parameters.ini"};
    MessageCatalogue m_catalogue;
};

TEST_F(LanguageSwitchTest, choosingEnglishTwiceWritesTheSettingsOnce) {
    EXPECT_TRUE(switchLanguage(m_catalogue, Language::English, m_console, &m_user));
    EXPECT_EQ(m_catalogue.languageIndex(), Language::English);
    // English is stored as 1, each file gets its own section and key, and lines end in CR LF.
    EXPECT_EQ(bytesOf(m_console.path()), "[KRN LAST USER]\r\nLastLanguage=1\r\n");
    EXPECT_EQ(bytesOf(m_user.path()), "[KRN USER Parameters]\r\nLanguage=1\r\n");

    // A second choice of the same language must leave the files alone: mark them to see it.
    ASSERT_TRUE(m_console.writeString("KRN LAST USER", "LastLanguage", "marker"));
    ASSERT_TRUE(m_user.writeString("KRN USER Parameters", "Language", "marker"));
    // Choosing the same language again returns false, and the surviving markers show that neither
    // file was rewritten.
    EXPECT_FALSE(switchLanguage(m_catalogue, Language::English, m_console, &m_user));
    EXPECT_EQ(m_console.readString("KRN LAST USER", "LastLanguage", ""), "marker");
    EXPECT_EQ(m_user.readString("KRN USER Parameters", "Language", ""), "marker");
}

TEST_F(LanguageSwitchTest, backToRussianWritesZeroAndKeepsOtherSettings) {
    ASSERT_TRUE(m_console.writeString("KRN LAST USER", "LastUser", "Иванов"));
    m_catalogue.setLanguageIndex(Language::English);
    EXPECT_TRUE(switchLanguage(m_catalogue, Language::Russian, m_console, &m_user));
    EXPECT_EQ(m_catalogue.languageIndex(), Language::Russian);
    // Russian is stored as 0, and rewriting the key leaves the other key in the same section
    // intact.
    EXPECT_EQ(m_console.readInt("KRN LAST USER", "LastLanguage", -1), 0);
    EXPECT_EQ(m_console.readString("KRN LAST USER", "LastUser", ""), "Иванов");
    EXPECT_EQ(m_user.readInt("KRN USER Parameters", "Language", -1), 0);
}

TEST_F(LanguageSwitchTest, withoutAUserOnlyTheInstallationRemembers) {
    EXPECT_TRUE(switchLanguage(m_catalogue, Language::English, m_console, nullptr));
    EXPECT_EQ(m_console.readInt("KRN LAST USER", "LastLanguage", -1), 1);
    // A null user file is accepted, and then no user file is created on disk.
    EXPECT_FALSE(std::filesystem::exists(m_user.path()));
}

TEST_F(LanguageSwitchTest, unwritableSettingsDoNotStopTheChange) {
    IniFile nowhere(m_folder / "absent" / "console_parameters.ini");
    // A settings path inside a missing folder still lets the switch go through and return true.
    EXPECT_TRUE(switchLanguage(m_catalogue, Language::English, nowhere, nullptr));
    EXPECT_EQ(m_catalogue.languageIndex(), Language::English);
}

} // namespace
} // namespace krn
