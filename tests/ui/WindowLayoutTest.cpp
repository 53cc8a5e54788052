// Every window on the smallest furnace panel (1024x600) and a large desktop, in both languages:
// nothing outside the window, nothing on top of another control, no text cut off, touch-sized
// targets.
#include "ConsoleTestFixture.h"
#include "LayoutCheck.h"
#include "ui/NumericKeypad.h"
#include "ui/ParameterField.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/TFormTuneProg.h"
#include "ui/TFormWelcome.h"

#include <QTest>
#include <functional>
#include <string>

namespace krn {
namespace {

constexpr int kClassicMass = 0;   // firing layers only
constexpr int kPressingMass = 10; // its first layer is a pressing layer

struct Screen {
    QSize size;
    Language language;
};

const Screen screens[] = {
    {{1024, 600}, Language::Russian},
    {{1024, 600}, Language::English},
    {{1920, 1080}, Language::Russian},
    {{1920, 1080}, Language::English},
};

std::string nameOf(const Screen& screen) {
    return std::to_string(screen.size.width()) + "x" + std::to_string(screen.size.height()) +
           (screen.language == Language::English ? " en" : " ru");
}

class WindowLayoutTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        startWithFactoryLibrary();
        ASSERT_GT(model.programs.library().massCount(), kPressingMass);
    }
    void TearDown() override { composition.shutdown(); }

    TForm1& console() { return windows->console(); }
    void useLanguage(Language language) { windows->screens().chooseLanguage(language); }
    void choose(int mass, int layer) {
        console().programLibrary().lbNamesClick(mass);
        console().programLibrary().lbLayersClick(layer);
        ASSERT_TRUE(model.programs.layerSelected());
    }
    // The console laid out on `screen`, after `prepare` chose what it shows.
    void expectFits(QWidget& window, const std::function<void()>& prepare) {
        for (const Screen& screen : screens) {
            useLanguage(screen.language);
            test::layOutAt(window, screen.size);
            prepare();
            QApplication::processEvents();
            EXPECT_EQ(test::layoutProblems(window).join("\n").toStdString(), "") << nameOf(screen);
        }
    }
    void tap(const char* field) {
        auto* target = console().findChild<ParameterField*>(field);
        ASSERT_NE(target, nullptr) << field;
        QTest::mouseClick(target, Qt::LeftButton);
    }
};

TEST_F(WindowLayoutTest, theConsoleWithAFiringLayerFits) {
    expectFits(console(), [this] { choose(kClassicMass, 0); });
}

// The graph's zoom buttons are shown too.
TEST_F(WindowLayoutTest, theConsoleInTheTelemetryViewFits) {
    expectFits(console(), [this] {
        choose(kClassicMass, 0);
        model.graph.telemetryView = true;
        console().refreshFurnaceViews();
    });
}

TEST_F(WindowLayoutTest, theConsoleWithAPressingLayerFits) {
    expectFits(console(), [this] { choose(kPressingMass, 0); });
}

// The keypad comes up beside the first field of the page and beside the last one, whichever
// column the stages wrapped them into.
TEST_F(WindowLayoutTest, theKeypadFitsBesideTheFirstAndTheLastField) {
    for (const char* field : {"Edit1", "Edit20", "Edit21", "Edit28"}) {
        const bool pressing = std::string(field) >= "Edit21";
        expectFits(console(), [this, field, pressing] {
            choose(pressing ? kPressingMass : kClassicMass, 0);
            tap(field);
            ASSERT_TRUE(console().programLibrary().parameterPages().keypad().isVisible());
        });
    }
}

TEST_F(WindowLayoutTest, theWelcomeWindowFits) {
    expectFits(windows->welcome(), [] {});
}

TEST_F(WindowLayoutTest, theEntryDialogFitsInEachMode) {
    TAddMass& dialog = console().entryDialog();
    for (const EntryMode mode :
         {EntryMode::AddMass, EntryMode::AddLayer, EntryMode::SerialNumber}) {
        expectFits(dialog, [&dialog, mode] { dialog.prepare(mode, QString()); });
        dialog.hide();
    }
}

// With a long path of the user's own in the field, which must not push the window wider.
TEST_F(WindowLayoutTest, theProgramSettingsWindowFits) {
    model.logIn("Лаборант");
    model.login.user->endProgram = {false, "/home/lab/" + std::string(120, 's') + ".wav", true};
    TFormTuneProg& window = console().tuneProgWindow();
    expectFits(window, [&window] { window.FormShow(); });
    window.hide();
}

} // namespace
} // namespace krn
