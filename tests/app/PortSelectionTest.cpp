// The port dialog in the console as main composes it: the menu item shows it, and its OK,
// cancel and abort outcomes act on the furnace link.
#include "app/ConsoleComposition.h"
#include "core/Clock.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeSound.h"
#include "ui/PortComboBox.h"
#include "ui/TForm1.h"
#include "ui/TfSelPort.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace krn {
namespace {

using namespace std::chrono_literals;

class PortSelection : public ::testing::Test {
protected:
    // Builds the console with the simulator in place of a furnace, with model 24 and serial
    // 123456, and creates its windows. It does not start the furnace link; each test starts it
    // when it needs it.
    void SetUp() override {
#ifndef KRN_FURNACE_SIM
        GTEST_SKIP() << "the simulator is not built on this platform";
#else
        ConsoleOptions options;
        options.simulate = true;
        options.simulatorProgram = QStringLiteral(KRN_FURNACE_SIM);
        options.simulatorArguments = {"--model", "24", "--serial", "123456"};
        console = std::make_unique<ConsoleComposition>(clock, folder.path(), dialogs, sound,
                                                       std::move(options));
        console->createWindows();
#endif
    }

    // qWaitFor processes Qt events while it waits, so timers, the simulator link and dialogs keep
    // running during the wait.
    static bool waitFor(const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = 10s) {
        return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
    }
    // Looks among the visible top-level windows only, so a dialog that has been closed is not
    // returned.
    static TfSelPort* shownDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TfSelPort*>(widget); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    // Picks "Выбор порта" in the standard console's menu; `whileOpen` acts on the dialog.
    void choosePortFromTheMenu(const std::function<void(TfSelPort&)>& whileOpen) {
        // Queued before the menu action is triggered, so it runs from the event loop while the
        // dialog is open. A failing ASSERT inside it leaves only this lambda, not the test.
        QTimer::singleShot(0, [whileOpen] {
            ASSERT_TRUE(waitFor([] { return shownDialog() != nullptr; }, 3s));
            whileOpen(*shownDialog());
        });
        console->windows().console().menuItem("mmPort")->trigger();
    }

    Furnace& furnace() {
        return console->furnace().furnace();
    }
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        const auto& lines = console->model().log.lines();
        // Reading the lines back to front puts them oldest first. substr(8) drops the first eight
        // characters of each line, so a test can compare the text that follows them.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            texts.push_back(line->substr(8));
        return texts;
    }
    // Where `text` stands in the log, oldest first; -1 when it is not there.
    int logIndex(const std::string& text, int from = 0) const {
        const auto texts = logTexts();
        // `from` is clamped to the list's size, but the index returned still counts from the
        // oldest line, so a result greater than `from` means the text comes later in the log.
        const auto found =
            std::find(texts.begin() + std::min<std::size_t>(from, texts.size()), texts.end(), text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }

    test::TempFolder folder;
    SystemClock clock;
    test::FakeDialogs dialogs;
    test::FakeSound sound;
    std::unique_ptr<ConsoleComposition> console;
};

TEST_F(PortSelection, cancellingTheDialogLogsItAndShowsTheConsolesOwnPortList) {
    choosePortFromTheMenu([](TfSelPort& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // The index of the line logged when the port dialog is asked for; the lines after it are
    // searched from there.
    const int asked = logIndex(" Установка порта соединения.");
    ASSERT_GE(asked, 0);
    EXPECT_GT(logIndex(" Порт не выбран.", asked), asked);
    EXPECT_TRUE(furnace().session().portListShown);
    auto* list = console->windows().console().findChild<PortComboBox*>("cmbSelPort");
    ASSERT_NE(list, nullptr);
    // The console's own port list can appear after the dialog has closed, so the test waits up to
    // 3 s for it.
    EXPECT_TRUE(waitFor([&] { return list->isVisibleTo(&console->windows().console()); }, 3s));
}

TEST_F(PortSelection, thePortChosenInTheDialogIsOpenedInPlaceOfTheFoundOne) {
    // The furnace must be found and identified first, so that the dialog has a port already open
    // to replace.
    console->startFurnace();
    ASSERT_TRUE(waitFor([&] { return furnace().status().identified; }));
    const std::string link = console->simulatorLink().string();

    choosePortFromTheMenu([&](TfSelPort& dialog) {
        auto* ports = dialog.findChild<QComboBox*>("cmbSelPort");
        // The port list can fill after the dialog opens, so the test waits until it holds the
        // simulator's link before it picks that link.
        ASSERT_TRUE(waitFor([&] { return ports->findText(QString::fromStdString(link)) >= 0; }));
        ports->setCurrentIndex(ports->findText(QString::fromStdString(link)));
        dialog.findChild<QPushButton*>("btnSelPort")->click();
    });
    const int asked = logIndex(" Установка порта соединения.");
    ASSERT_GE(asked, 0);
    // Searched from the request line, so that a close message logged earlier cannot count.
    const int closed = logIndex(" " + link + " закрыт.", asked);
    EXPECT_GT(closed, asked);
    // The reopen has to come after the close, so the search starts at the close line.
    ASSERT_TRUE(waitFor([&] { return logIndex(" " + link + " успешно открыт.", closed) > 0; }));
    ASSERT_TRUE(waitFor([&] { return furnace().status().identified; }));
    EXPECT_FALSE(furnace().session().portListShown);
}

// The operator has the dialog open when the console starts looking for the furnace: the search
// finds it and closes the dialog, and nothing else happens.
TEST_F(PortSelection, aSearchThatFindsTheFurnaceClosesTheOpenDialog) {
    bool closedBySearch = false;
    choosePortFromTheMenu([&](TfSelPort& dialog) {
        // The search is started while the dialog is open; the wait then sees the search close it,
        // with no key pressed and no button clicked.
        console->startFurnace();
        closedBySearch = waitFor([&] { return !dialog.isVisible(); });
    });
    EXPECT_TRUE(closedBySearch);
    EXPECT_TRUE(console->furnace().driver().isOpen());
    // This line is never logged, because the dialog was closed by the search and not cancelled.
    EXPECT_EQ(logIndex(" Порт не выбран."), -1);
    EXPECT_FALSE(furnace().session().portListShown);
    ASSERT_TRUE(waitFor([&] { return furnace().status().identified; }));
    // Matches the --serial that SetUp passes to the simulator.
    EXPECT_EQ(furnace().status().serialNumber, 123456u);
}

} // namespace
} // namespace krn
