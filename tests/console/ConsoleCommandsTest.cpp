/*
 * Tests the console commands that show boxes or change settings: the furnace version box, the
 * about box, the night-mode question, pairing, refusing to close during a run, and shutdown. Each
 * test builds a ConsoleModel on a fake clock and a temporary folder, fills a FurnaceStatus by
 * hand, and passes a FakeDialogs that records each box shown in `shown` and takes its replies from
 * `answers`. Checks read back the recorded caption, text, icon and buttons, and the values the
 * model keeps in memory or writes to its parameters and log files.
 */
#include "console/ConsoleCommands.h"

#include "KrnVersion.h"
#include "core/TextEncoding.h"
#include "support/FailOnAnyBox.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

class ConsoleCommandsTest : public ::testing::Test {
protected:
    // Creates the logs folder before each test, so the day's log file that the shutdown test reads
    // back has a folder to be written in.
    void SetUp() override { std::filesystem::create_directories(model.paths.logs); }

    // Only the model code varies between calls. Firmware 2.7, build day 3, month 9, year 21 and
    // serial 4521 are fixed, so the expected texts below read "2.07" (minor padded to two digits),
    // "2021" and "004521" (serial padded to six digits).
    void identify(std::uint8_t modelCode) {
        furnace.identified = true;
        furnace.modelCode = modelCode;
        furnace.firmwareMajor = 2;
        furnace.firmwareMinor = 7;
        furnace.buildDay = 3;
        furnace.buildMonth = 9;
        furnace.buildYear = 21;
        furnace.serialNumber = 4521;
    }

    test::TempFolder folder;
    test::FakeClock clock;
    // Members are initialised in declaration order, so `clock` and `folder` already exist when the
    // model is built from them.
    ConsoleModel model{clock, folder.path()};
    FurnaceStatus furnace;
    test::FakeDialogs dialogs;
};

// Model 20 gets version and build date only; from model 21 on a third line "SN: 004521" is added.
TEST_F(ConsoleCommandsTest, versionTextShowsTheSerialNumberFromModel21On) {
    identify(20);
    EXPECT_EQ(furnaceVersionText(furnace), "v: 2.07\n3/09/2021");
    identify(21);
    EXPECT_EQ(furnaceVersionText(furnace), "v: 2.07\n3/09/2021\nSN: 004521");
}

// A default FurnaceStatus has model code 0 and zero firmware and date fields. The caption
// therefore names an unknown model in the default Russian, and year 0 prints as 2000.
TEST_F(ConsoleCommandsTest, versionBoxBeforeTheFurnaceAnswersNamesModelZeroAsUnknown) {
    showFurnaceVersion(model, furnace, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Неизвестный тип печи (id=0).");
    EXPECT_EQ(dialogs.shown[0].text, "v: 0.00\n0/00/2000");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Information);
}

TEST_F(ConsoleCommandsTest, versionBoxIsTitledWithTheModelName) {
    identify(15);
    // English is chosen before the box is shown, so code 15 is captioned with its English model
    // name.
    model.catalogue.setLanguageIndex(Language::English);
    showFurnaceVersion(model, furnace, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "KRN 2.0 GRANDE");
}

// The about text differs between languages only in the word before kVersion. The caption checked
// after the loop belongs to the last, English, pass.
TEST_F(ConsoleCommandsTest, aboutBoxShowsTheVersionOfThisBuildInBothLanguages) {
    for (const Language language : {Language::Russian, Language::English}) {
        model.catalogue.setLanguageIndex(language);
        showAbout(model, dialogs);
        ASSERT_FALSE(dialogs.shown.empty());
        const std::string& text = dialogs.shown.back().text;
        EXPECT_TRUE(text.starts_with("KRN CONSOLE\n\n")) << text;
        const std::string version = language == Language::English ? "Version " : "Версия ";
        EXPECT_TRUE(text.ends_with("\n\n" + version + kVersion)) << text;
    }
    EXPECT_EQ(dialogs.shown.back().caption, "About");
}

struct NightCase {
    std::uint8_t modelCode;
    DialogAnswer answer;
    bool requested;
    const char* text;
};

TEST_F(ConsoleCommandsTest, nightModeIsOfferedFromModel15On) {
    // Codes 0 and 14 get the "for GRANDE and above" text whatever the answer is, and the callback
    // is not run. From 15 on the question is asked, and only a Yes runs the callback.
    const NightCase cases[] = {
        {0, DialogAnswer::Yes, false, "Этот режим для КРН 2.0 ГРАНДЕ и выше."},
        {14, DialogAnswer::Yes, false, "Этот режим для КРН 2.0 ГРАНДЕ и выше."},
        {15, DialogAnswer::No, false, "Перейти в Ночной режим?"},
        {15, DialogAnswer::Yes, true, "Перейти в Ночной режим?"},
        {26, DialogAnswer::Yes, true, "Перейти в Ночной режим?"},
    };
    for (const NightCase& c : cases) {
        furnace.modelCode = c.modelCode;
        // Shown boxes and queued answers are reset for every case, so each case sees exactly one
        // box and its own answer.
        dialogs.shown.clear();
        dialogs.answers = {c.answer};
        bool requested = false;
        runNightModeCommand(model, furnace, dialogs, [&requested] { requested = true; });
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
        EXPECT_EQ(dialogs.shown[0].text, c.text) << "model " << int(c.modelCode);
        EXPECT_EQ(requested, c.requested) << "model " << int(c.modelCode);
    }
}

// Six digits pair: 123456 is kept in memory and written as text. Seven digits unpair: both the
// value and the stored text become 0.
TEST_F(ConsoleCommandsTest, pairingStoresTheTypedSerialNumberAndUnpairsAboveSixDigits) {
    applyPairing(model, "123456");
    EXPECT_EQ(model.pairedSerialNumber, 123456u);
    EXPECT_EQ(model.consoleParameters.readString("KRN PAIRING", "KRN_SN", ""), "123456");
    applyPairing(model, "1000000");
    EXPECT_EQ(model.pairedSerialNumber, 0u);
    EXPECT_EQ(model.consoleParameters.readString("KRN PAIRING", "KRN_SN", ""), "0");
}

struct CloseCase {
    std::uint8_t runFlags;
    bool refused;
};

// A box is shown, and true returned, only when FiringRun or PressingRun is set. CyclicRun or
// EndSoundPending alone pass, and FiringRun combined with CyclicRun still refuses.
TEST_F(ConsoleCommandsTest, closingIsRefusedOnlyWhileAFiringOrPressingRuns) {
    const CloseCase cases[] = {
        {0, false},         {FiringRun, true},        {PressingRun, true},
        {CyclicRun, false}, {EndSoundPending, false}, {FiringRun | CyclicRun, true}};
    model.catalogue.setLanguageIndex(Language::English);
    for (const CloseCase& c : cases) {
        RunState run;
        run.runFlags = c.runFlags;
        dialogs.shown.clear();
        EXPECT_EQ(refuseCloseDuringRun(model, run, dialogs), c.refused)
            << "flags " << int(c.runFlags);
        ASSERT_EQ(dialogs.shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(dialogs.shown[0].caption, "Attention");
            EXPECT_EQ(dialogs.shown[0].text, "Program in progress!");
            EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);
        }
    }
}

// The closing line carries the fake clock's time and is the first line of the in-memory log. The
// day's log file holds exactly that line plus a newline, encoded as UTF-16LE bytes.
TEST_F(ConsoleCommandsTest, shutdownWritesTheClosingLineToTheDaysLog) {
    test::failOnAnyBox(dialogs);
    shutdownConsole(model, dialogs);
    ASSERT_FALSE(model.log.lines().empty());
    EXPECT_EQ(model.log.lines().front(), "12:00:00 //-----------------------------");
    const auto bytes = readWholeFile(model.paths.logs / "20240101.log");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, encoding::toUtf16LeBytes("12:00:00 //-----------------------------\n"));
}

struct SaveCase {
    bool modified;
    DialogAnswer answer;
    bool asked;
    bool saved;
};

// Unmodified library: no question and no save. Modified library: one Yes/No question, and save
// runs only on Yes.
TEST_F(ConsoleCommandsTest, shutdownOffersToSaveAModifiedLibrary) {
    const SaveCase cases[] = {{false, DialogAnswer::Yes, false, false},
                              {true, DialogAnswer::No, true, false},
                              {true, DialogAnswer::Yes, true, true}};
    for (const SaveCase& c : cases) {
        bool saved = false;
        // The library's modified check and save are replaced by lambdas. `c` refers into `cases`,
        // which lives until the loop ends.
        model.library.isModified = [&c] {
            return c.modified;
        };
        model.library.save = [&saved] {
            saved = true;
        };
        dialogs.shown.clear();
        dialogs.answers = {c.answer};
        shutdownConsole(model, dialogs);
        ASSERT_EQ(dialogs.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(dialogs.shown[0].text, "Параметры программ были изменены.\nСохранить?");
            EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::YesNo);
        }
        EXPECT_EQ(saved, c.saved);
    }
}

} // namespace
} // namespace krn
