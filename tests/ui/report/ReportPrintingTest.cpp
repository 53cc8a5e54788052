/*
 * Drives the console's save-report-as-PDF menu item through to the file, the log and the message
 * boxes. SetUp copies the factory library into a temporary folder under two names, opens one,
 * gives the panel fake file dialogs, and chooses the first mass and layer. It also swaps the PDF
 * chooser for a lambda that records each proposed name and returns `choice`; an empty `choice`
 * acts as a cancelled dialog. Each test triggers the item and checks the file, the first log line,
 * the boxes shown and the cursor.
 */
#include "ui/report/ReportPrinting.h"

#include "../ConsoleTestFixture.h"
#include "support/fakes/FakeFileDialogs.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace krn {
namespace {

namespace fs = std::filesystem;

// The standard console with the factory library and its first firing layer chosen; the PDF's
// file is chosen from a script.
class ReportPrintingTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "FactorySetting");
        fs::copy_file(KRN_FACTORY_LIBRARY,
                      folder.path() / "FactorySetting" / "Studio_20_Factory.krn");
        fs::copy_file(KRN_FACTORY_LIBRARY, folder.path() / "library.krn");
        start();
        // The clicks below need an opened library to pick mass 0 and layer 0 from, so they come
        // after this.
        console().programLibrary().AutoOpenFileMass(folder.path() / "library.krn");
        console().programLibrary().setProgramFileDialogs(files);
        console().programLibrary().lbNamesClick(0);
        console().programLibrary().lbLayersClick(0);
        console().report().setPdfChooser([this](QWidget*, const QString& proposed) {
            proposals.push_back(proposed);
            return choice;
        });
    }
    void TearDown() override { composition.shutdown(); }

    TForm1& console() { return windows->console(); }
    void saveAsPdf() { console().menuItem("mmReportPdf")->trigger(); }
    // Reads the first five bytes; a missing or short file leaves NULs in place, so the comparison
    // fails instead of throwing.
    static std::string head(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(5, '\0');
        in.read(bytes.data(), 5);
        return bytes;
    }

    test::FakeFileDialogs files;
    std::optional<QString> choice;
    std::vector<QString> proposals;
};

TEST_F(ReportPrintingTest, theMenuItemWritesThePageToTheChosenFile) {
    const fs::path pdf = folder.path() / "Отчёт.pdf";
    // Going through u32string keeps the Cyrillic file name intact in the QString.
    choice = QString::fromStdU32String(pdf.u32string());

    saveAsPdf();

    ASSERT_EQ(proposals.size(), 1U);
    EXPECT_TRUE(proposals[0].endsWith(".pdf"));
    EXPECT_EQ(head(pdf), "%PDF-");
    ASSERT_FALSE(model.log.lines().empty());
    EXPECT_NE(model.log.lines().front().find("Отчёт сохранён: " + pdf.string()), std::string::npos);
    EXPECT_TRUE(dialogs.shown.empty());
    // No override cursor may be left behind after saving.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ReportPrintingTest, aCancelledChoiceWritesNothing) {
    const auto linesBefore = model.log.lines().size();

    saveAsPdf();

    // The chooser is still asked once; its nullopt answer leaves the log unchanged and shows no
    // box.
    EXPECT_EQ(proposals.size(), 1U);
    EXPECT_EQ(model.log.lines().size(), linesBefore);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(fs::exists(folder.path() / "report.pdf"));
}

TEST_F(ReportPrintingTest, aFileThatCannotBeWrittenGetsABoxAndALogLine) {
    model.catalogue.setLanguageIndex(Language::English);
    // The "no folder" directory is never created, so writing fails; English makes the box and log
    // texts English.
    const fs::path pdf = folder.path() / "no folder" / "report.pdf";
    choice = QString::fromStdString(pdf.string());

    saveAsPdf();

    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].text, "The report could not be written to the file " + pdf.string());
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);
    ASSERT_FALSE(model.log.lines().empty());
    EXPECT_NE(model.log.lines().front().find("Report not saved: " + pdf.string()),
              std::string::npos);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ReportPrintingTest, theItemsAreLabelledInBothLanguagesAndPrintHasCtrlP) {
    QAction* print = console().menuItem("mmPrint");
    QAction* pdf = console().menuItem("mmReportPdf");
    // The texts change only when ReLanguageForm1 runs after the language index is set.
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    model.catalogue.setLanguageIndex(Language::Russian);
    console().ReLanguageForm1();
    EXPECT_EQ(pdf->text(), QString::fromUtf8("Сохранить отчёт в PDF..."));
    model.catalogue.setLanguageIndex(Language::English);
    console().ReLanguageForm1();
    EXPECT_EQ(pdf->text(), QString::fromUtf8("Save report as PDF..."));
}

} // namespace
} // namespace krn
