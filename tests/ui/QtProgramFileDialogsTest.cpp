/*
 * Checks that a "description|patterns" filter string turns into Qt name filters, and that the open
 * and save file dialogs start in the expected folder, carry the given title and filters, and
 * return the chosen path, or nothing when cancelled. Each dialog test calls answerDialog before
 * the blocking choose call, so the queued answer runs inside the modal dialog's own event loop and
 * closes it. The fixture gives each test two fresh temporary folders, one passed as the factory
 * folder and one as the users folder.
 */
#include "ui/QtProgramFileDialogs.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace krn {
namespace {

namespace fs = std::filesystem;

TEST(QtProgramFileDialogs, filterPairsBecomeQtNameFilters) {
    const struct {
        const char* pairs;
        const char* filters;
    } cases[] = {{"KRN (*.krn)|*.krn|All files|*.*", "KRN (*.krn);;All files (*)"},
                 {"Programs|*.krn;*.tmt", "Programs (*.krn *.tmt)"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(qtNameFilters(c.pairs).toStdString(), c.filters) << c.pairs;
}

// Answers the file dialog that the call opens, once it is up.
void answerDialog(const std::function<void(QFileDialog&)>& answer) {
    // A zero-delay single shot fires on the next event loop pass, which is the modal dialog's loop
    // because the choose call blocks until the dialog closes. The ASSERT only leaves this lambda,
    // not the test.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

class QtProgramFileDialogsTest : public ::testing::Test {
protected:
    test::TempFolder factory;
    test::TempFolder users;
    MessageCatalogue catalogue;
    // Members are built in declaration order, so both folders exist before their paths are handed
    // to the dialogs.
    QtProgramFileDialogs dialogs{catalogue, nullptr, factory.path(), users.path()};
};

TEST_F(QtProgramFileDialogsTest, theOpenDialogStartsInTheFactoryFolderWithItsTitleAndFilters) {
    const fs::path file = factory.path() / "Studio.krn";
    // The file must really exist because fs::canonical below throws for a path that does not.
    std::ofstream(file) << "[Mass]\r\n";
    QString title;
    QStringList filters;
    QString folder;
    answerDialog([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        dialog.selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog&>(dialog).accept(); // QFileDialog's own accept is protected
    });
    const auto chosen = dialogs.chooseFileToOpen("Открыть массы");
    ASSERT_TRUE(chosen.has_value());
    // Canonical forms are compared so that symlinked or differently spelled temporary paths still
    // match.
    EXPECT_EQ(fs::canonical(*chosen), fs::canonical(file));
    EXPECT_EQ(title.toStdString(), "Открыть массы");
    EXPECT_EQ(filters, (QStringList{"KRN (*.krn)", "All files (*)"}));
    EXPECT_EQ(fs::canonical(folder.toStdString()), fs::canonical(factory.path()));
}

TEST_F(QtProgramFileDialogsTest, cancellingChoosesNothing) {
    answerDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(dialogs.chooseFileToOpen("Добавить массы").has_value());
}

TEST_F(QtProgramFileDialogsTest, theSaveDialogProposesTheUserAndAddsTheExtension) {
    // Accepting without typing keeps the proposed name, so the result shows what the dialog
    // proposed: "Иванов" in the users folder, with ".krn" appended.
    answerDialog([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
    const auto chosen = dialogs.chooseFileToSave(users.path(), "Иванов");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->filename(), fs::path(u8"Иванов.krn"));
    EXPECT_EQ(fs::canonical(chosen->parent_path()), fs::canonical(users.path()));
}

} // namespace
} // namespace krn
