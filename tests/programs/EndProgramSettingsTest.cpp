/*
 * Tests the end-of-program settings in a user's ini file and resolveEndSound, which picks the
 * sound to play. EndProg under KRN SOUNDS names the sound file, and EndProgWindow under KRN PROG
 * Parameters holds the window choice. On loading, an empty or absent EndProg means the system
 * sound, and of the values tried only "0" turns the window off. storeEndProgramSettings writes
 * both keys into the file and keeps the file's other sections.
 */
#include "programs/EndProgramSettings.h"

#include "support/TempFolder.h"
#include "support/WaveFixtures.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

// Each case writes only the keys it has, then checks both flags and that soundFile equals
// EndProg's value, which is empty when absent.
struct LoadCase {
    std::optional<std::string> endProg; // nothing: the key is absent
    std::optional<std::string> endProgWindow;
    bool systemSound;
    bool window;
};

// Tells an absent key from an empty one in failure messages: (absent) against ''.
std::string shown(const std::optional<std::string>& value) {
    return value ? "'" + *value + "'" : "(absent)";
}

TEST(EndProgramSettings, loadsAsTheUserLeftThem) {
    // "00" and "off" keep the window on, and any non-empty EndProg turns the system sound off.
    const LoadCase cases[] = {
        {std::nullopt, std::nullopt, true, true},
        {"", "", true, true},
        {"C:\\Sounds\\ready.wav", "0", false, false},
        {"/home/lab/ready.wav", "1", false, true},
        {std::nullopt, "00", true, true},
        {"", "0", true, false},
        {std::nullopt, "off", true, true},
    };
    test::TempFolder folder;
    int n = 0;
    for (const LoadCase& c : cases) {
        // Each case gets a fresh file, so no key carries over from the previous one.
        IniFile file(folder / ("user" + std::to_string(n++) + ".ini"));
        if (c.endProg) {
            ASSERT_TRUE(file.writeString("KRN SOUNDS", "EndProg", *c.endProg));
        }
        if (c.endProgWindow) {
            ASSERT_TRUE(file.writeString("KRN PROG Parameters", "EndProgWindow", *c.endProgWindow));
        }
        const EndProgramSettings settings = loadEndProgramSettings(file);
        const std::string what = shown(c.endProg) + ", " + shown(c.endProgWindow);
        EXPECT_EQ(settings.systemSound, c.systemSound) << what;
        EXPECT_EQ(settings.window, c.window) << what;
        EXPECT_EQ(settings.soundFile.string(), c.endProg.value_or("")) << what;
    }
}

TEST(EndProgramSettings, aNewUserGetsTheDefaults) {
    test::TempFolder folder;
    // A file that does not exist loads as the default settings.
    EXPECT_EQ(loadEndProgramSettings(IniFile(folder / "missing.ini")), EndProgramSettings{});
}

TEST(EndProgramSettings, storesBothKeysAndReadsBack) {
    test::TempFolder folder;
    IniFile file(folder / "user_parameters.ini");
    ASSERT_TRUE(file.writeString("KRN USER Parameters", "LastMass", "3"));
    // The fields in order are systemSound, soundFile and window.
    const EndProgramSettings chosen{false, "/home/lab/Звонок.wav", false};
    ASSERT_TRUE(storeEndProgramSettings(file, chosen));
    EXPECT_EQ(file.readString("KRN SOUNDS", "EndProg", "?"), "/home/lab/Звонок.wav");
    EXPECT_EQ(file.readString("KRN PROG Parameters", "EndProgWindow", "?"), "0");
    EXPECT_EQ(file.readString("KRN USER Parameters", "LastMass", "?"), "3") << "the rest is kept";
    EXPECT_EQ(loadEndProgramSettings(file), chosen);
}

TEST(EndProgramSettings, theSystemSoundTickedAfterAFileWasChosenStoresAnEmptySound) {
    test::TempFolder folder;
    IniFile file(folder / "user_parameters.ini");
    EndProgramSettings settings{false, "/home/lab/ready.wav", true};
    settings.systemSound = true;
    // With systemSound set, the stored EndProg is empty even though soundFile still names a file,
    // so the settings load back as the system sound.
    ASSERT_TRUE(storeEndProgramSettings(file, settings));
    EXPECT_EQ(file.readString("KRN SOUNDS", "EndProg", "?"), "");
    EXPECT_EQ(file.readString("KRN PROG Parameters", "EndProgWindow", "?"), "1");
    EXPECT_TRUE(loadEndProgramSettings(file).systemSound);
}

TEST(EndProgramSettings, aFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    test::TempFolder folder;
    IniFile nowhere(folder / "no such folder" / "user_parameters.ini");
    // A folder that does not exist makes the store fail without creating the file.
    EXPECT_FALSE(storeEndProgramSettings(nowhere, EndProgramSettings{}));
    EXPECT_FALSE(std::filesystem::exists(nowhere.path()));
}

TEST(EndProgramSettings, theEndSoundFallsBackToTheSystemSoundWhenTheFileCannotPlay) {
    test::TempFolder folder;
    const std::filesystem::path chime = folder / "chime.wav";
    const std::filesystem::path good = folder / "good.wav";
    const std::filesystem::path bad = folder / "bad.wav";
    test::wave::write(good, test::wave::goodPcm());
    // This file exists, but its bytes are no WAVE data, so it cannot play.
    test::wave::write(bad, "ID3 not a wave at all");
    const struct {
        const char* name;
        EndProgramSettings settings;
        std::filesystem::path file;
        EndSoundFallback fallback;
    } cases[] = {
        {"system sound", {true, good, true}, chime, EndSoundFallback::None},
        {"file present", {false, good, true}, good, EndSoundFallback::None},
        {"file gone", {false, folder / "gone.wav", true}, chime, EndSoundFallback::Missing},
        {"file unplayable", {false, bad, true}, chime, EndSoundFallback::Unplayable},
        {"never chosen", {false, "", true}, chime, EndSoundFallback::NotChosen},
    };
    for (const auto& c : cases) {
        // The result is the chime unless a present, playable file was chosen. fallback gives the
        // reason, or None when the system sound was chosen.
        const EndSound sound = resolveEndSound(c.settings, chime);
        EXPECT_EQ(sound.file, c.file) << c.name;
        EXPECT_EQ(sound.fallback, c.fallback) << c.name;
    }
}

} // namespace
} // namespace krn
