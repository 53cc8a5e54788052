/*
 * Exercises the user-settings show and set commands of krn-tool against user_parameters.ini files
 * written into a TempFolder. show is checked, in JSON and as text, for the defaults it reports
 * when the file or its keys are missing and for the values it reads. set is checked for which keys
 * it rewrites, that keys it was not asked to change survive, and that a sound path is stored as an
 * absolute path. It is also checked that every refused call leaves the file's bytes unchanged.
 * Results are read back through IniFile or compared as raw bytes.
 */
#include "ToolRun.h"
#include "app/tool/Tool.h"
#include "support/TempFolder.h"
#include "support/WaveFixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

using namespace tool;
namespace fs = std::filesystem;

using test::ToolRun;

// Captures status, out and err of one runTool call.
ToolRun run(const std::vector<std::string>& args) {
    return test::runToolCaptured(args);
}

// A user_parameters.ini as the console writes it: CR LF, ASCII content here.
void writeUserFile(const fs::path& file, const std::string& text) {
    // Binary mode keeps the CR LF line ends exactly as given.
    std::ofstream(file, std::ios::binary) << text;
}

// A missing file, an empty EndProg and EndProgWindow=00 all report the defaults. Only the value 0
// turns endProgWindow off; 00 and 1 leave it on. systemSound is true exactly where endProg is
// empty in these cases, and lastLayer defaults to -1.
TEST(UserSettingsTool, showReadsTheFileAsALoginDoes) {
    const struct {
        const char* content; // nullptr: no such file
        const char* json;
    } cases[] = {
        {nullptr, "{\"endProg\": \"\", \"systemSound\": true, \"endProgWindow\": true, "
                  "\"lastMass\": 0, \"lastLayer\": -1}\n"},
        {"[KRN SOUNDS]\r\nEndProg=\r\n[KRN PROG Parameters]\r\nEndProgWindow=00\r\n",
         "{\"endProg\": \"\", \"systemSound\": true, \"endProgWindow\": true, "
         "\"lastMass\": 0, \"lastLayer\": -1}\n"},
        {"[KRN USER Parameters]\r\nLastMass=3\r\nLastLayer=2\r\n[KRN SOUNDS]\r\n"
         "EndProg=C:\\Sounds\\\"ding\".wav\r\n[KRN PROG Parameters]\r\nEndProgWindow=0\r\n",
         "{\"endProg\": \"C:\\\\Sounds\\\\\\\"ding\\\".wav\", \"systemSound\": false, "
         "\"endProgWindow\": false, \"lastMass\": 3, \"lastLayer\": 2}\n"},
        {"[KRN PROG Parameters]\r\nEndProgWindow=1\r\n",
         "{\"endProg\": \"\", \"systemSound\": true, \"endProgWindow\": true, "
         "\"lastMass\": 0, \"lastLayer\": -1}\n"},
    };
    test::TempFolder folder;
    int n = 0;
    // The counter gives each case its own file, so a case without content finds no file at all.
    for (const auto& c : cases) {
        const fs::path file = folder / ("user" + std::to_string(n++) + ".ini");
        if (c.content)
            writeUserFile(file, c.content);
        const ToolRun result = run({"user-settings", "show", file.string(), "--json"});
        EXPECT_EQ(result.status, kExitOk);
        EXPECT_EQ(result.out, c.json) << (c.content ? c.content : "(no file)");
    }
    // Without --json, show prints aligned, labelled lines, and an empty end sound reads as system
    // sound.
    const ToolRun text = run({"user-settings", "show", (folder / "none.ini").string()});
    EXPECT_EQ(text.out, "end-of-program sound:  system sound\n"
                        "end-of-program window: on\n"
                        "last mass:             0\n"
                        "last layer:            -1\n");
}

// Every case starts from the same file. A null endProg means the absolute path of the wave written
// above is expected.
TEST(UserSettingsTool, setWritesBothKeysAndKeepsWhatIsLeftOut) {
    test::TempFolder folder;
    const fs::path wave = folder / "ready.wav";
    test::wave::write(wave, test::wave::goodPcm());
    const std::string before =
        "[KRN USER Parameters]\r\nLastMass=5\r\n[KRN SOUNDS]\r\nEndProg=/old/ding.wav\r\n"
        "[KRN PROG Parameters]\r\nEndProgWindow=0\r\n";
    const struct {
        std::vector<std::string> options;
        const char* endProg;
        const char* endProgWindow;
    } cases[] = {
        {{}, "/old/ding.wav", "0"},
        {{"--end-window", "on"}, "/old/ding.wav", "1"},
        {{"--system-sound"}, "", "0"},
        {{"--end-sound", wave.string(), "--end-window", "off"}, nullptr, "0"},
        {{"--system-sound", "--end-window", "on"}, "", "1"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path file = folder / ("user" + std::to_string(n++) + ".ini");
        writeUserFile(file, before);
        std::vector<std::string> args{"user-settings", "set", file.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun result = run(args);
        EXPECT_EQ(result.status, kExitOk) << result.err;
        // The ? default makes a key that went missing show up as a mismatch.
        const IniFile written(file);
        EXPECT_EQ(written.readString("KRN SOUNDS", "EndProg", "?"),
                  c.endProg ? c.endProg : fs::absolute(wave).string())
            << args.back();
        EXPECT_EQ(written.readString("KRN PROG Parameters", "EndProgWindow", "?"), c.endProgWindow)
            << args.back();
        // No option names LastMass, so its 5 must survive every set.
        EXPECT_EQ(written.readString("KRN USER Parameters", "LastMass", "?"), "5");
    }
}

// The relative ready.wav is resolved against the working directory. The directory is switched to
// the folder for the run and restored before the checks, so later tests see the old one.
TEST(UserSettingsTool, aSoundIsStoredAsAnAbsolutePath) {
    test::TempFolder folder;
    test::wave::write(folder / "ready.wav", test::wave::goodPcm());
    const fs::path file = folder / "user.ini";
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    const ToolRun result = run({"user-settings", "set", file.string(), "--end-sound", "ready.wav"});
    fs::current_path(previous);
    EXPECT_EQ(result.status, kExitOk) << result.err;
    EXPECT_EQ(IniFile(file).readString("KRN SOUNDS", "EndProg", "?"),
              (folder.path() / "ready.wav").string());
}

// An end sound that is not a wave or does not exist gives kExitCheckFailed, an unwritable path
// gives kExitFile, and bad, missing or conflicting options give kExitUsage.
TEST(UserSettingsTool, refusalsWriteNothing) {
    test::TempFolder folder;
    const fs::path notWave = folder / "song.mp3";
    test::wave::write(notWave, "ID3 not a wave");
    const fs::path file = folder / "user.ini";
    const std::string before = "[KRN PROG Parameters]\r\nEndProgWindow=0\r\n";
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"set", file.string(), "--end-sound", notWave.string()}, kExitCheckFailed},
        {{"set", file.string(), "--end-sound", (folder / "gone.wav").string()}, kExitCheckFailed},
        {{"set", (folder / "no folder" / "user.ini").string(), "--system-sound"}, kExitFile},
        {{"set", file.string(), "--end-window", "maybe"}, kExitUsage},
        {{"set", file.string(), "--end-sound"}, kExitUsage},
        {{"set", file.string(), "--end-sound", notWave.string(), "--system-sound"}, kExitUsage},
        {{"set", file.string(), "--json"}, kExitUsage},
        {{"show", file.string(), "--system-sound"}, kExitUsage},
        {{"set"}, kExitUsage},
        {{"show", file.string(), "other.ini"}, kExitUsage},
        {{"delete", file.string()}, kExitUsage},
        {{}, kExitUsage},
    };
    for (const auto& c : cases) {
        // The file is rewritten before every case, so a case that did write shows up in the byte
        // comparison.
        writeUserFile(file, before);
        std::vector<std::string> args{"user-settings"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun result = run(args);
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg + " ";
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_FALSE(result.err.empty()) << shown;
        EXPECT_EQ(test::bytesOf(file), before) << shown;
    }
    // A set into a folder that does not exist must not create that folder.
    EXPECT_FALSE(fs::exists(folder / "no folder"));
}

} // namespace
} // namespace krn
