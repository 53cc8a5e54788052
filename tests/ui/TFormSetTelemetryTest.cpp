/*
 * Tests for the telemetry dialog, which TelemetryUploadMenu::mmServerClick opens as a modal
 * dialog. Because opening it blocks, openAndDo queues a zero-delay timer that runs inside the
 * modal loop, finds the active modal widget and acts on it. The action must close the dialog, by a
 * button or by reject, for the click to return. make rebuilds the upload over the fixture's shared
 * fakes with a queue file of a given length, and rebuilds the menu over it. Posts stay unanswered
 * until poster.answerAll, so a started upload's form counts as waiting.
 */
#include "ui/TFormSetTelemetry.h"

#include "LayoutCheck.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeHttpPoster.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace krn {
namespace {

// The dialog over an upload whose posts stay unanswered until the test answers them.
class TFormSetTelemetryTest : public ::testing::Test {
protected:
    // Opens the dialog from the menu; `whileOpen` acts on it once it is up.
    void openAndDo(const std::function<void(TFormSetTelemetry&)>& whileOpen) {
        // The reference capture holds because the timer fires during mmServerClick's modal loop,
        // before openAndDo returns. A failed ASSERT returns only from this lambda.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFormSetTelemetry*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            whileOpen(*dialog);
        });
        menu->mmServerClick(nullptr);
    }
    void click(TFormSetTelemetry& dialog, const char* button) {
        dialog.findChild<QPushButton*>(button)->click();
    }
    // If the value is not in the box, findText gives -1 and setCurrentIndex clears the selection.
    void choose(TFormSetTelemetry& dialog, const char* box, const QString& value) {
        auto* combo = dialog.findChild<QComboBox*>(box);
        combo->setCurrentIndex(combo->findText(value));
    }

    // A fresh upload whose queue holds `waiting` forms.
    void make(int waiting = 0) {
        // Each waiting form is one line of the queue file. For example, waiting=2 writes
        // "n=0\nn=1\n", and 0 writes an empty file.
        std::string lines;
        for (int i = 0; i < waiting; ++i)
            lines += "n=" + std::to_string(i) + "\n";
        ASSERT_TRUE(writeFileAtomically(folder / "upload-queue.txt", lines));
        // The old menu is dropped before its upload is replaced, since the menu is built over
        // *upload.
        menu.reset();
        upload = std::make_unique<TelemetryUpload>(
            UploadParts{.run = run,
                        .status = status,
                        .selection = [] { return RunNames{}; },
                        .serverSetting = [] { return std::string("http://127.0.0.1:1"); },
                        .poster = poster,
                        .clock = clock,
                        .dialogs = dialogs,
                        .log = log,
                        .catalogue = catalogue,
                        .queueFile = folder / "upload-queue.txt"});
        menu = std::make_unique<TelemetryUploadMenu>(catalogue, *upload);
    }

    test::TempFolder folder;
    test::FakeClock clock;
    test::FakeDialogs dialogs{test::BoxRule::Fail};
    MessageCatalogue catalogue;
    MessageLog log{clock};
    RunState run;
    FurnaceStatus status;
    test::FakeHttpPoster poster;
    std::unique_ptr<TelemetryUpload> upload;
    std::unique_ptr<TelemetryUploadMenu> menu;
};

// Choosing a period of "10" and a duration of "5" minutes gives 5*60=300 seconds left and a
// 10-second tick. Starting sends one post at once.
TEST_F(TFormSetTelemetryTest, startUploadsWithTheChosenPeriodAndDurationAndStopEndsIt) {
    make();
    openAndDo([&](TFormSetTelemetry& dialog) {
        EXPECT_EQ(dialog.periodSeconds(), 60u); // the first entries are preselected
        EXPECT_EQ(dialog.durationMinutes(), 60u);
        choose(dialog, "cbPeriod", "10");
        choose(dialog, "cbDuration", "5");
        click(dialog, "btnStart");
    });
    EXPECT_TRUE(upload->active());
    EXPECT_EQ(run.uploadSecondsLeft, 300u);
    EXPECT_EQ(run.uploadTickSeconds, 10u);
    EXPECT_EQ(poster.posts.size(), 1u);

    // The menu is opened again for each step, so each closing path is tested on its own.
    openAndDo([&](TFormSetTelemetry& dialog) { dialog.reject(); });
    EXPECT_TRUE(upload->active()); // closed otherwise: nothing changes

    openAndDo([&](TFormSetTelemetry& dialog) { click(dialog, "btnStop"); });
    EXPECT_FALSE(upload->active());
    EXPECT_EQ(run.uploadSecondsLeft, 0u);
}

TEST_F(TFormSetTelemetryTest, theBannerTellsTheUploadAndTheFormsThatWait) {
    struct Case {
        Language language;
        int waiting;
        bool start; // the start's form goes out; a form it finds waiting waits behind them
        QString banner;
    };
    // A started upload's own form stays unanswered, so it counts as waiting. One queued form plus
    // the start's form shows 2, and the banner is hidden whenever its text is empty.
    const Case cases[] = {
        {Language::Russian, 0, false, ""},
        {Language::Russian, 0, true, "Передача данных активна"},
        {Language::Russian, 1, true, "Передача данных активна\nОжидают отправки: 2"},
        {Language::English, 2, false, "Waiting to be sent: 2"},
        {Language::English, 0, true, "Telemetry in progress"},
    };
    for (const Case& c : cases) {
        catalogue.setLanguageIndex(c.language);
        make(c.waiting);
        if (c.start)
            upload->start(60, 5);
        openAndDo([&](TFormSetTelemetry& dialog) {
            EXPECT_EQ(dialog.banner()->isVisibleTo(&dialog), !c.banner.isEmpty()) << c.waiting;
            EXPECT_EQ(dialog.banner()->text(), c.banner);
            EXPECT_EQ(dialog.windowTitle(), c.language == Language::English
                                                ? "Setting parameters"
                                                : "Установка параметров связи");
            // The layout is checked at 1024x600 in each case, so both languages and every banner
            // length must fit.
            test::layOutAt(dialog, QSize(1024, 600));
            EXPECT_TRUE(test::layoutProblems(dialog).isEmpty())
                << test::layoutProblems(dialog).join("; ").toStdString();
            dialog.reject();
        });
        // Answering every post before the next case stops one case's pending form from affecting
        // the next case's count.
        poster.answerAll(200);
    }
}

} // namespace
} // namespace krn
