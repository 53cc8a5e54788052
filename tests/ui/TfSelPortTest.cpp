/*
 * Tests the port dialog through PortDialogHost, which builds it from the fixture's factory and
 * runs it modally, over a SerialPortLister whose listing function returns the fixture's
 * systemPorts. show() queues a zero-delay callback that waits until the host reports the dialog up
 * and then runs the test's action, while host.exec() blocks until that action closes the dialog
 * and hands back a PortChoice. The listing function counts its calls and runs an optional hook,
 * which lets a test hold a listing open and see which thread it ran on. Language choices made in
 * the dialog are recorded in switchedTo and also applied to the catalogue.
 */
#include "ui/TfSelPort.h"

#include "FakeFurnaceFaces.h"
#include "LayoutCheck.h"
#include "platform/SerialPortLister.h"
#include "ui/PortDialogHost.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace krn {
namespace {

using namespace std::chrono_literals;

// The port dialog over a lister whose "system" ports are the test's; the dialog is made at its
// first showing, as the console makes it.
class TfSelPortTest : public ::testing::Test {
protected:
    // Every listing gets this port after the system ones, so with ttyS0 and ttyUSB0 the list holds
    // three ports and this one sits at index 2.
    TfSelPortTest() { lister.setExtraPorts({"/dev/pts/7"}); }

    // Shows the dialog; `whileOpen` acts on it once it is up and must close it.
    PortChoice show(const std::function<void(TfSelPort&)>& whileOpen) {
        // A zero-delay single shot fires only once exec's event loop is running; the wait then
        // covers the time before the host counts the dialog as showing.
        QTimer::singleShot(0, [this, whileOpen] {
            ASSERT_TRUE(QTest::qWaitFor([this] { return host.isShowing(); }, 2000));
            whileOpen(*host.window());
        });
        // Returns only after whileOpen has closed the dialog by reject, OK or Escape; the
        // PortChoice carries the result and, on OK, the chosen port.
        return host.exec();
    }
    // Waits, with the event loop running, until the ports are listed.
    static void waitForPorts(TfSelPort& dialog) {
        // Ports are listed away from the window thread, so the combo box fills later; a non-empty
        // list within 2000 ms marks the listing as done.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return dialog.findChild<QComboBox*>("cmbSelPort")->count() > 0; }, 2000));
    }
    // Looks a child widget up by object name; a missing one is reported with that name.
    template <typename Widget> static Widget* child(TfSelPort& dialog, const char* name) {
        auto* widget = dialog.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    MessageCatalogue catalogue;
    test::FakeFurnaceFaces furnace;
    std::vector<std::string> systemPorts{"ttyS0", "ttyUSB0"};
    // Atomic because the lister calls its function on a thread other than the window's, as the
    // search test checks.
    std::atomic<int> listings{0};
    // Runs inside each listing, on the listing thread, before the ports are returned; empty means
    // no hook.
    std::function<void()> whileListing;
    SerialPortLister lister{[this] {
        ++listings;
        if (whileListing)
            whileListing();
        // Returns systemPorts as they are at call time, so a test that changes them between
        // listings sees the new ports in the next list.
        return systemPorts;
    }};
    std::vector<Language> switchedTo;
    // The factory runs only at the dialog's first showing; later showings reuse the same window.
    PortDialogHost host{[this] {
        return std::make_unique<TfSelPort>(catalogue, furnace, furnace, lister,
                                           [this](Language language) {
                                               switchedTo.push_back(language);
                                               // Applying the language to the catalogue is what
                                               // lets the dialog relabel itself right after a
                                               // language item is triggered.
                                               catalogue.setLanguageIndex(language);
                                           });
    }};
};

struct NoticeCase {
    Language language;
    bool reconnecting;
    const char* caption;
    const char* prompt;
    const char* notice;
    const char* busyText;
    QColor background;
};

TEST_F(TfSelPortTest, showsItsTextsAndTheLostLinkNoticeOnlyWhileReconnecting) {
    // The background depends only on whether the link is being re-established, not on the
    // language.
    const NoticeCase cases[] = {
        {Language::Russian, false, "Выбор порта", "Выберите порт для подключения",
         "Потеряна связь с КРН", "Выполняется поиск доступных портов. Ждите...",
         QColor(0xEA, 0xF7, 0xFF)},
        {Language::English, true, "COM-port sets", "Set COM-port for connection",
         "KRN Connection Lost", "Searching for available ports. Please wait...",
         QColor(0xFF, 0xF3, 0xA1)},
        {Language::Russian, true, "Выбор порта", "Выберите порт для подключения",
         "Потеряна связь с КРН", "Выполняется поиск доступных портов. Ждите...",
         QColor(0xFF, 0xF3, 0xA1)},
    };
    for (const NoticeCase& c : cases) {
        catalogue.setLanguageIndex(c.language);
        furnace.lostLink = c.reconnecting;
        show([&](TfSelPort& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text().toStdString(), c.prompt);
            EXPECT_EQ(child<QLabel>(dialog, "Label3")->text().toStdString(), c.notice);
            EXPECT_EQ(child<QLabel>(dialog, "Label2")->text().toStdString(), c.busyText);
            // The notice and its icon show only while reconnecting, although their texts are set
            // in both cases.
            EXPECT_EQ(child<QLabel>(dialog, "Label3")->isVisible(), c.reconnecting);
            EXPECT_EQ(child<QLabel>(dialog, "Image2")->isVisible(), c.reconnecting);
            // The prompt moves right of the notice's icon.
            const int promptLeft = child<QLabel>(dialog, "Label1")->mapTo(&dialog, QPoint()).x();
            // The prompt starts at x=16 in dialog coordinates, or at x=65 when the notice's icon
            // takes the left edge.
            EXPECT_EQ(promptLeft, c.reconnecting ? 65 : 16);
            const QImage picture = dialog.grab().toImage();
            // The pixel three pixels in from the bottom-left corner samples the dialog's own
            // background in the grabbed image.
            EXPECT_EQ(picture.pixelColor(3, picture.height() - 3), c.background);
            // The English menu item's check mark follows the catalogue's language at the time of
            // showing.
            EXPECT_EQ(child<QAction>(dialog, "mmEnglish")->isChecked(),
                      c.language == Language::English);
            dialog.reject();
        });
    }
}

// The dialog, its lost-link notice shown, fits the smallest panel in both languages.
TEST_F(TfSelPortTest, fitsTheSmallestPanelInBothLanguages) {
    // The lost-link notice and its icon make the dialog as large as it gets, so this is the worst
    // case for fitting.
    furnace.lostLink = true;
    for (const Language language : {Language::Russian, Language::English}) {
        catalogue.setLanguageIndex(language);
        show([](TfSelPort& dialog) {
            waitForPorts(dialog);
            test::layOutAt(dialog, {1024, 600});
            EXPECT_LE(dialog.width(), 1024);
            EXPECT_LE(dialog.height(), 600);
            // Joining the reported problems gives an empty string only when there are none.
            EXPECT_EQ(test::layoutProblems(dialog).join("\n").toStdString(), "");
            dialog.reject();
        });
    }
}

TEST_F(TfSelPortTest, fixedCaptionsAndHelpHintInBothLanguages) {
    for (const Language language : {Language::Russian, Language::English}) {
        catalogue.setLanguageIndex(language);
        show([&](TfSelPort& dialog) {
            // These captions stay the same in both languages; the & marks the keyboard mnemonic.
            EXPECT_EQ(child<QPushButton>(dialog, "btnSelPort")->text(), "O&K");
            EXPECT_EQ(child<QPushButton>(dialog, "btnSearch")->text().toStdString(), "ПОИСК");
            EXPECT_EQ(child<QCheckBox>(dialog, "cbAutoSearchFurnancePort")->text().toStdString(),
                      "Автоматический поиск КРН");
            const std::string hint = child<QToolButton>(dialog, "Image1")->toolTip().toStdString();
            EXPECT_EQ(hint, language == Language::English
                                ? "Select Port manually if program can't find KRN, or restart the "
                                  "program."
                                : "Если программа самостоятельно (около одной минуты, в "
                                  "зависимости от количества подключенных печей) не обнаружила "
                                  "печь, выберите порт подключения к КРН вручную или "
                                  "перезагрузите программу.");
            dialog.reject();
        });
    }
}

TEST_F(TfSelPortTest, okGivesTheChosenPortAndEndsTheReconnectingNotice) {
    furnace.lostLink = true;
    const PortChoice choice = show([&](TfSelPort& dialog) {
        waitForPorts(dialog);
        auto* ports = child<QComboBox>(dialog, "cmbSelPort");
        // Three ports: the two system ports followed by the extra /dev/pts/7.
        ASSERT_EQ(ports->count(), 3);
        ports->setCurrentIndex(2);
        child<QPushButton>(dialog, "btnSelPort")->click();
    });
    EXPECT_EQ(choice.result, PortDialogResult::Ok);
    EXPECT_EQ(choice.port, "/dev/pts/7");
    // Confirming a port clears the lost-link flag, while Escape keeps it.
    EXPECT_FALSE(furnace.lostLink);
    // The main console's list is filled alongside the dialog's.
    EXPECT_EQ(furnace.ports, (std::vector<std::string>{"ttyS0", "ttyUSB0", "/dev/pts/7"}));
}

TEST_F(TfSelPortTest, escapeCancelsAndKeepsTheReconnectingFlag) {
    furnace.lostLink = true;
    const PortChoice choice = show([](TfSelPort& dialog) {
        waitForPorts(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(choice.result, PortDialogResult::Cancel);
    EXPECT_TRUE(choice.port.empty());
    EXPECT_TRUE(furnace.lostLink);
}

TEST_F(TfSelPortTest, aSearchThatFoundTheFurnaceClosesTheDialogWithAbort) {
    // Closing with abort while the dialog is up ends exec with Abort and hides it.
    const PortChoice choice = show([this](TfSelPort&) { host.closeWithAbort(); });
    EXPECT_EQ(choice.result, PortDialogResult::Abort);
    EXPECT_FALSE(host.isShowing());
    // Closing a hidden dialog with abort does nothing to the next showing.
    host.closeWithAbort();
    EXPECT_EQ(show([](TfSelPort& dialog) { dialog.reject(); }).result, PortDialogResult::Cancel);
}

TEST_F(TfSelPortTest, isMadeAtItsFirstShowingAndKeptWithItsAutomaticSearchSwitch) {
    EXPECT_EQ(host.window(), nullptr);
    EXPECT_TRUE(host.automaticSearch());
    // Before the first showing there is no window, so this call has nothing to act on.
    host.showBusy(true); // nothing to show yet
    show([](TfSelPort& dialog) {
        // Clicking unticks the box; the host then reports automatic search off, and the setting
        // survives a second showing of the same window.
        child<QCheckBox>(dialog, "cbAutoSearchFurnancePort")->click();
        dialog.reject();
    });
    TfSelPort* const first = host.window();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(host.automaticSearch());
    show([](TfSelPort& dialog) { dialog.reject(); });
    EXPECT_EQ(host.window(), first);
    EXPECT_FALSE(host.automaticSearch());
}

TEST_F(TfSelPortTest, theSearchButtonListsThePortsOffTheWindowThreadWithTheBusyPanel) {
    const QThread* const windowThread = QThread::currentThread();
    std::atomic<const QThread*> listedOn{nullptr};
    std::atomic<bool> release{false};
    show([&](TfSelPort& dialog) {
        waitForPorts(dialog);
        // Taken after the first listing has finished, so the search click should add exactly one.
        const int before = listings;
        // Reset so that only listings started by the search click are counted.
        furnace.listingsStarted = 0;
        // Records the listing thread and holds the listing until release is set, so the dialog's
        // busy state can be checked mid-listing.
        whileListing = [&] {
            listedOn = QThread::currentThread();
            while (!release)
                std::this_thread::sleep_for(5ms);
        };
        child<QPushButton>(dialog, "btnSearch")->click();
        // The click clears both the dialog's list and the console's list and disables OK before
        // the listing returns.
        EXPECT_EQ(child<QComboBox>(dialog, "cmbSelPort")->count(), 0);
        EXPECT_TRUE(furnace.ports.empty());
        EXPECT_FALSE(child<QPushButton>(dialog, "btnSelPort")->isEnabled());
        EXPECT_EQ(furnace.listingsStarted, 1);
        // The window keeps answering while the listing hangs.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        QTest::qWait(150);
        // With a 10 ms timer over 150 ms, more than three ticks shows the window's event loop kept
        // running while the listing was held.
        EXPECT_GT(ticks, 3);
        EXPECT_TRUE(dialog.busyShown());
        // Releasing the hook lets the listing finish; the list then refills, the busy panel goes
        // and OK is enabled again.
        release = true;
        waitForPorts(dialog);
        EXPECT_EQ(listings, before + 1);
        EXPECT_FALSE(dialog.busyShown());
        EXPECT_TRUE(child<QPushButton>(dialog, "btnSelPort")->isEnabled());
        dialog.reject();
    });
    EXPECT_NE(listedOn.load(), nullptr);
    // The listing ran on some thread, and not on the thread that shows the dialog.
    EXPECT_NE(listedOn.load(), windowThread);
}

TEST_F(TfSelPortTest, openingThePortListListsThePortsFirstThenOpensIt) {
    show([&](TfSelPort& dialog) {
        waitForPorts(dialog);
        // Changes the ports only for the next listing; the list now on show is left as it was.
        systemPorts = {"ttyACM0"};
        auto* ports = child<QComboBox>(dialog, "cmbSelPort");
        ports->showPopup();
        // Opening the popup first empties the list and starts a new listing; the popup appears
        // once it is done, with ttyACM0 plus the extra port.
        EXPECT_EQ(ports->count(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ports->view()->isVisible(); }, 2000));
        EXPECT_EQ(ports->count(), 2);
        EXPECT_EQ(ports->itemText(0), "ttyACM0");
        // Picking a row hides the busy panel.
        ports->hidePopup();
        dialog.showBusy(true);
        EXPECT_TRUE(dialog.busyShown());
        // Emitting activated directly stands in for the operator choosing row 1 from the list.
        emit ports->activated(1);
        EXPECT_FALSE(dialog.busyShown());
        dialog.reject();
    });
}

TEST_F(TfSelPortTest, theSearchesBusyPanelShowsOnlyWhileTheDialogIsUp) {
    show([this](TfSelPort& dialog) {
        waitForPorts(dialog);
        host.showBusy(true);
        EXPECT_TRUE(dialog.busyShown());
        host.showBusy(false);
        EXPECT_FALSE(dialog.busyShown());
        dialog.reject();
    });
    // Once the dialog is closed, the host's busy request no longer shows the panel on the kept
    // window.
    host.showBusy(true);
    EXPECT_FALSE(host.window()->busyShown());
}

TEST_F(TfSelPortTest, itsLanguageItemsSwitchTheConsolesLanguageAndRelabelIt) {
    show([&](TfSelPort& dialog) {
        // Triggering a language item relabels the dialog at once through the catalogue and records
        // the choice in switchedTo.
        child<QAction>(dialog, "mmEnglish")->trigger();
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), "Set COM-port for connection");
        EXPECT_EQ(dialog.windowTitle(), "COM-port sets");
        child<QAction>(dialog, "mmRussian")->trigger();
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text().toStdString(),
                  "Выберите порт для подключения");
        dialog.reject();
    });
    // Both switches are recorded in the order they were triggered.
    EXPECT_EQ(switchedTo, (std::vector<Language>{Language::English, Language::Russian}));
}

} // namespace
} // namespace krn
