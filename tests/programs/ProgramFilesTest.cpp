/*
 * Tests how ProgramFiles opens, adds, saves and picks program files against a ProgramModel, with
 * settings kept in memory and file dialogs faked. Each test makes one public call and then checks
 * the outcome's status and error text, the model's masses and modified flag, the stored settings
 * and the lines sent to the log callback. Log lines and error texts come from the
 * MessageCatalogue, in Russian unless a test switches the language. The last test checks that
 * IniProgramSettings keeps the selection and the program file in the user's settings file.
 */
#include "programs/ProgramFiles.h"

#include "ProgramTestSupport.h"
#include "programs/IniProgramSettings.h"
#include "support/fakes/FakeFileDialogs.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::programsData;

// Members are built in declaration order, so settings, model, catalogue and log all exist before
// files takes references to them and to its logging lambda.
class ProgramFilesTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::MemoryProgramSettings settings;
    ProgramModel model{settings};
    MessageCatalogue catalogue;
    std::vector<std::string> log;
    // Every line ProgramFiles logs is appended to log, so tests can compare the whole sequence of
    // lines.
    ProgramFiles files{model, settings, catalogue, [this](const std::string& line) {
                           log.push_back(line);
                       }};
    test::FakeFileDialogs dialogs;

    // Builds the start of a log line: a space, then the path in double quotes, matching what
    // ProgramFiles writes before its status word.
    std::string quoted(const std::filesystem::path& path) const {
        return " \"" + path.string() + "\"";
    }
};

TEST_F(ProgramFilesTest, openingReplacesTheLibraryLogsAndRestoresTheSelection) {
    test::fillLibrary(model.library(), {{"Old", 2}});
    model.setProgramModified(true);
    // The stored selection is mass 2, layer 0; after loading, the model must pick the file's third
    // mass and that mass's first layer, as checked at the end.
    settings.storedMass = 2;
    settings.storedLayer = 0;
    const auto file = programsData("cyrillic.krn");
    // Opening replaces the single mass "Old" with the file's three masses and clears the modified
    // flag.
    const OpenOutcome outcome = files.AutoOpenFileMass(file);
    EXPECT_EQ(outcome.status, FileReadStatus::Ok);
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_EQ(model.massList(), (std::vector<std::string>{"Дентин", "Пустая", "Глазурь"}));
    // Loaded rows are numbered row plus one, so row 2 gets number 3.
    EXPECT_EQ(model.library().params(2).number, 3);
    EXPECT_FALSE(model.programModified());
    EXPECT_EQ(log, (std::vector<std::string>{quoted(file) + " загружен."}));
    EXPECT_EQ(model.selectedMass(), 2);
    EXPECT_EQ(model.selectedLayerName(), "Глазурь 1");
    // A .krn file carries no telemetry, so the recording handed over is empty.
    EXPECT_TRUE(outcome.telemetry.samples.empty());
}

TEST_F(ProgramFilesTest, missingFileGivesAnEmptyLibraryAndTheSameLogLine) {
    test::fillLibrary(model.library(), {{"Old", 2}});
    const auto file = folder / "gone.krn";
    // A missing file is not an error: the status is Missing, the error text is empty, the library
    // is cleared and the log line is the same as for a successful load.
    const OpenOutcome outcome = files.AutoOpenFileMass(file);
    EXPECT_EQ(outcome.status, FileReadStatus::Missing);
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_TRUE(model.massList().empty());
    EXPECT_EQ(model.library().rowCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{quoted(file) + " загружен."}));
}

TEST_F(ProgramFilesTest, unreadableFileIsReportedNotLoggedAsLoaded) {
    // Opening a folder instead of a file gives Unreadable, with an error text made of a heading
    // and the path on the next line.
    const OpenOutcome outcome = files.AutoOpenFileMass(folder.path());
    EXPECT_EQ(outcome.status, FileReadStatus::Unreadable);
    EXPECT_EQ(outcome.error, "Не удалось прочитать файл масс\n" + folder.path().string());
    ASSERT_EQ(log.size(), 1u);
    // One line is still logged, but it must not say the file was loaded.
    EXPECT_EQ(log[0].find(" загружен."), std::string::npos);
}

TEST_F(ProgramFilesTest, openingATelemetryFileHandsOverItsRecording) {
    // A .tmt file returns its recorded samples and zone deltas in the outcome and still loads its
    // mass; the expected values are the ones stored in the data file.
    const OpenOutcome outcome = files.AutoOpenFileMass(programsData("telemetry.tmt"));
    EXPECT_EQ(outcome.telemetry.samples.size(), 5u);
    EXPECT_EQ(outcome.telemetry.samples[3], 0x59F4);
    EXPECT_EQ(outcome.telemetry.zoneDelta[1], 12);
    EXPECT_EQ(model.massList(), (std::vector<std::string>{"Дентин"}));
}

TEST_F(ProgramFilesTest, addingAppendsMassesAndMarksTheLibraryModified) {
    test::fillLibrary(model.library(), {{"X", 3}, {"Y", 2}});
    const auto file = programsData("two_layers.krn");
    // Adding keeps X's three rows and Y's two rows, and appends the file's two layers as rows 5
    // and 6.
    const OpenOutcome outcome = files.addFileMass(file);
    EXPECT_EQ(outcome.status, FileReadStatus::Ok);
    EXPECT_EQ(model.massList(), (std::vector<std::string>{"X", "Y", "A"}));
    // Appended rows are also numbered row plus one, so row 6 gets 7.
    EXPECT_EQ(model.library().params(6).number, 7);
    EXPECT_TRUE(model.programModified());
    // Adding logs a different status word than opening.
    EXPECT_EQ(log, (std::vector<std::string>{quoted(file) + " подгружен."}));
    EXPECT_TRUE(settings.masses.empty()); // the user's program file stays
}

TEST_F(ProgramFilesTest, savingWritesRemembersTheFileAndClearsModified) {
    test::fillLibrary(model.library(), {{"A", 2}});
    model.setProgramModified(true);
    const auto file = folder / "Lab1.krn";
    // Saving sets settings.masses to the written file, so mode 0 opens that file later, and it
    // clears the modified flag.
    const SaveOutcome outcome = files.saveFileMass(file);
    EXPECT_EQ(outcome.status, FileWriteStatus::Ok);
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_FALSE(model.programModified());
    EXPECT_EQ(settings.masses, file);
    EXPECT_EQ(log, (std::vector<std::string>{quoted(file) + " сохранён."}));
    // Reads the written file back to check that both of A's layers reached it.
    EXPECT_EQ(readProgramFile(file).content.masses.at(0).layers.size(), 2u);
}

TEST_F(ProgramFilesTest, failedSaveIsReportedAndNeverLoggedAsSaved) {
    test::fillLibrary(model.library(), {{"A", 2}});
    model.setProgramModified(true);
    // The language is switched to English, so both the error text and the log line are checked in
    // that language.
    catalogue.setLanguageIndex(Language::English);
    // The parent folder does not exist, so the write fails.
    const auto file = folder / "no such folder" / "Lab1.krn";
    const SaveOutcome outcome = files.saveFileMass(file);
    EXPECT_EQ(outcome.status, FileWriteStatus::WriteFailed);
    EXPECT_EQ(outcome.error, "Could not save the masses to the file\n" + file.string());
    // A failed save leaves the modified flag set and does not remember the file.
    EXPECT_TRUE(model.programModified());
    EXPECT_TRUE(settings.masses.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], quoted(file) + " not saved: the file could not be written.");
}

TEST_F(ProgramFilesTest, saveDialogStartsInTheUsersFolderWithTheUsersName) {
    // The fake dialog returns no file, so the call gives nullopt and nothing is saved or logged.
    EXPECT_EQ(files.sbSaveFileClick(dialogs), std::nullopt); // cancelled
    ASSERT_EQ(dialogs.saves.size(), 1u);
    // The start folder and the suggested name are MemoryProgramSettings' userFolder and userName
    // defaults.
    EXPECT_EQ(dialogs.saves[0].first, "/home/lab");
    EXPECT_EQ(dialogs.saves[0].second, "Lab1");
    EXPECT_TRUE(dialogs.openTitles.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(ProgramFilesTest, modeZeroOpensTheUsersFileWithoutAsking) {
    settings.masses = programsData("two_layers.krn");
    // In mode 0, an existing user file is loaded directly and no dialog is shown.
    ASSERT_TRUE(files.OpenFileMassMode(0, dialogs).has_value());
    EXPECT_TRUE(dialogs.openTitles.empty());
    EXPECT_TRUE(dialogs.saves.empty());
    EXPECT_EQ(model.massList(), (std::vector<std::string>{"A"}));
}

TEST_F(ProgramFilesTest, modeZeroAsksWhenTheUsersFileIsGoneAndRemembersTheChoice) {
    settings.masses = folder / "gone.krn";
    // The fake open dialog answers with this file.
    dialogs.toOpen = {programsData("cyrillic.krn")};
    ASSERT_TRUE(files.OpenFileMassMode(0, dialogs).has_value());
    EXPECT_EQ(dialogs.openTitles, (std::vector<std::string>{"Открыть массы"}));
    // The chosen file replaces the missing one in the settings.
    EXPECT_EQ(settings.masses, programsData("cyrillic.krn"));
    EXPECT_EQ(model.massList().size(), 3u);
}

TEST_F(ProgramFilesTest, cancelledOpenChangesNothing) {
    test::fillLibrary(model.library(), {{"Keep", 1}});
    // Mode 1 shows the open dialog even though a library exists; the fake returns no file, so this
    // call and the add call both give nullopt.
    EXPECT_EQ(files.OpenFileMassMode(1, dialogs), std::nullopt);
    EXPECT_EQ(files.sbAddFileClick(dialogs), std::nullopt);
    // The dialog titles record the order of the dialogs: open for mode 1, then add.
    EXPECT_EQ(dialogs.openTitles, (std::vector<std::string>{"Открыть массы", "Добавить массы"}));
    EXPECT_TRUE(dialogs.saves.empty());
    EXPECT_EQ(model.massList(), (std::vector<std::string>{"Keep"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(ProgramFilesTest, factoryLibraryLoadsQuietlyAndMissingLeavesItEmpty) {
    // The factory library is filled from the file without touching the log.
    files.OpenFactoryMass(programsData("two_layers.krn"));
    EXPECT_EQ(model.factoryLibrary().rowCount(), 2);
    // A missing factory file leaves the factory library with no rows.
    files.OpenFactoryMass(folder / "missing.krn");
    EXPECT_EQ(model.factoryLibrary().rowCount(), 0);
    EXPECT_TRUE(log.empty());
    // The factory file path is the install folder joined with FactorySetting and a fixed file
    // name.
    EXPECT_EQ(factoryFilePath("/opt/krn"),
              std::filesystem::path("/opt/krn/FactorySetting/Studio_20_Factory.krn"));
}

TEST(IniProgramSettings, selectionAndProgramFileLiveInTheUsersSettingsFile) {
    test::TempFolder folder;
    // Before setUser there is no settings file: reads give defaults (mass 0, layer -1) and writes
    // are dropped.
    IniProgramSettings settings;
    EXPECT_EQ(settings.lastMass(), 0); // no user yet: defaults, writes dropped
    EXPECT_EQ(settings.lastLayer(), -1);
    settings.storeSelection(3, 4);
    EXPECT_EQ(settings.lastMass(), 0);

    // From here on, reads and writes go to user_parameters.ini inside the given folder.
    settings.setUser("Лаборант", folder.path());
    settings.storeSelection(2, 5);
    settings.storeUserMasses(folder / "Лаборант.krn");
    IniFile file(folder / "user_parameters.ini");
    // Values are stored as text under the "KRN USER Parameters" section.
    EXPECT_EQ(file.readString("KRN USER Parameters", "LastMass", ""), "2");
    EXPECT_EQ(file.readString("KRN USER Parameters", "LastLayer", ""), "5");
    EXPECT_EQ(settings.lastLayer(), 5);
    EXPECT_EQ(settings.userMasses(), folder / "Лаборант.krn");
    EXPECT_EQ(settings.userName(), "Лаборант");
}

} // namespace
} // namespace krn
