#include "ConsoleTestFixture.h"
#include "programs/ProgramFile.h"
#include "ui/FurnaceControls.h"
#include "ui/PortComboBox.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/StatusLine.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

namespace krn {
namespace {

// The standard console's furnace side before any furnace answered: the link is closed, so
// every request a control raises stays pending where the test can see it.
class TForm1FurnaceTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override { start(); }

    TForm1& form() { return windows->console(); }
    FurnaceLink& link() { return furnace().link(); }
    void click(const char* button) { form().speedButton(button)->click(); }
    std::vector<Request> pending(std::initializer_list<Request> requests) {
        std::vector<Request> found;
        for (Request request : requests)
            if (link().isPending(request))
                found.push_back(request);
        return found;
    }
};

// With no link open a button's action would wait and act on whatever furnace is connected
// later: only the status read is asked for.
TEST_F(TForm1FurnaceTest, theFurnaceButtonsAskNothingOfAFurnaceNotConnected) {
    const std::initializer_list<Request> manual{Request::OpenChamber, Request::CloseChamber,
                                                Request::Heater, Request::Pump};
    for (const char* button : {"sbChamberOpen", "sbChamberClose", "sbMnlHeat", "sbMnlPump"})
        click(button);
    EXPECT_TRUE(pending(manual).empty());
    EXPECT_TRUE(link().isPending(Request::Status));

    furnace().run().set(PressingRun);
    for (const char* button : {"sbChamberOpen", "sbChamberClose", "sbMnlHeat", "sbMnlPump"})
        click(button);
    EXPECT_TRUE(pending(manual).empty());
    EXPECT_GE(sound.clicks, 8); // every button clicks first
}

TEST_F(TForm1FurnaceTest, anAcceptedPageIsSentAgainOnlyToTheProgramOfItsKindThatRuns) {
    emit form().programLibrary().parametersAccepted(false);
    EXPECT_FALSE(link().isPending(Request::FiringProgram));
    furnace().run().set(FiringRun);
    emit form().programLibrary().parametersAccepted(true);
    EXPECT_FALSE(link().isPending(Request::PressingProgram));
    emit form().programLibrary().parametersAccepted(false);
    EXPECT_TRUE(link().isPending(Request::FiringProgram));
}

TEST_F(TForm1FurnaceTest, openingTheSettingsMenuAsksForIdentityAndParameters) {
    link().withdraw(Request::Identify);
    link().withdraw(Request::ReadParameters);
    emit form().settingsMenuOpened();
    EXPECT_EQ(pending({Request::Identify, Request::ReadParameters}),
              (std::vector<Request>{Request::Identify, Request::ReadParameters}));
}

TEST_F(TForm1FurnaceTest, withoutAFurnaceTheStatusLineSaysSoAndTheSendButtonWaitsForOne) {
    windows->refresh();
    EXPECT_EQ(form().statusLine().panelText(0), "Нет печи");
    EXPECT_EQ(form().findChild<QLabel*>("lblPacketErr")->text(), "PacketERR=0");
    EXPECT_TRUE(form().findChild<QLabel*>("lblChamber")->text().isEmpty());
    auto* send = form().findChild<QPushButton*>("btnSend");
    EXPECT_EQ(send->text(), "прогр ПУ");
    EXPECT_EQ(form().menuItem("mmSend")->text(), "прогр ПУ");
    // An unknown model (none answered) takes no library.
    send->click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(link().isPending(Request::MassNameChunk));

    form().mmEnglishClick();
    EXPECT_EQ(send->text(), "progr CC");
}

TEST_F(TForm1FurnaceTest, standByGreysTheConsoleAndTheWelcomeWindowUntilItEnds) {
    windows->refresh();
    EXPECT_FALSE(form().styleSheet().contains("#aaaaaa"));
    furnace().run().standbyShown = true;
    windows->refresh();
    EXPECT_TRUE(form().styleSheet().contains("#aaaaaa")) << form().styleSheet().toStdString();
    EXPECT_TRUE(windows->welcome().styleSheet().contains("#aaaaaa"));
    furnace().run().standbyShown = false;
    windows->refresh();
    EXPECT_TRUE(form().styleSheet().contains("#eaf7ff"));
    EXPECT_TRUE(windows->welcome().styleSheet().contains("#eaf7ff"));
}

TEST_F(TForm1FurnaceTest, thePortListShowsOnlyWhileTheOperatorIsToPickThePortHere) {
    auto* list = form().findChild<PortComboBox*>("cmbSelPort");
    ASSERT_NE(list, nullptr);
    form().mmStandardModeClick();
    windows->refresh();
    EXPECT_FALSE(list->isVisible());
    furnace().session().portList = {"ttyUSB7", "ttyUSB9"};
    furnace().session().portListShown = true;
    windows->refresh();
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), "ttyUSB9");

    // A port that cannot be opened is logged and the list stays for another pick.
    form().furnaceControls().cmbSelPortChange(1);
    EXPECT_EQ(model.log.lines().front().substr(8), " Ошибка: порт ttyUSB9 открыть не удалось.");
    windows->refresh();
    EXPECT_TRUE(list->isVisible());
}

// The heater and pump buttons show what the furnace reports, not their own toggle: a tap asks
// the furnace and leaves the button as it was until the furnace answers.
TEST_F(TForm1FurnaceTest, theHeaterAndPumpButtonsShowTheFurnacesState) {
    struct Case {
        std::uint8_t stateBits;
        bool heater;
        bool pump;
    };
    const Case cases[] = {
        {0, false, false},
        {FurnaceStatus::kHeaterBit, true, false},
        {FurnaceStatus::kPumpBit, false, true},
        {FurnaceStatus::kHeaterBit | FurnaceStatus::kPumpBit, true, true},
    };
    FurnaceStatus& status = link().status();
    status.statusReceived = true;
    for (const Case& c : cases) {
        status.stateBits = c.stateBits;
        form().refreshFurnaceViews();
        EXPECT_EQ(form().speedButton("sbMnlHeat")->isChecked(), c.heater) << int(c.stateBits);
        EXPECT_EQ(form().speedButton("sbMnlPump")->isChecked(), c.pump) << int(c.stateBits);
        click("sbMnlHeat");
        click("sbMnlPump");
        EXPECT_EQ(form().speedButton("sbMnlHeat")->isChecked(), c.heater) << int(c.stateBits);
        EXPECT_EQ(form().speedButton("sbMnlPump")->isChecked(), c.pump) << int(c.stateBits);
    }
}

// With nothing recorded, the selected layer is saved alone, under the furnace not yet identified
// and nobody logged in.
TEST_F(TForm1FurnaceTest, saveTelemetryWritesTheSelectedLayerIntoTheTelemetryFolder) {
    ProgramLibrary& library = model.programs.library();
    library.insertLayer(library.addMass("Дентин"), "A2", ProgParam{});
    model.programs.select(0, 0);

    form().menuItem("mmSaveTmt")->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    const ProgramFileRead read =
        readProgramFile(folder / "Telemetry" / "0_000000_202401011200_.tmt");
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    ASSERT_EQ(read.content.masses.size(), 1u);
    EXPECT_EQ(read.content.masses[0].name, "Дентин");
    ASSERT_TRUE(read.content.telemetry.has_value());
    EXPECT_TRUE(read.content.telemetry->empty());
}

} // namespace
} // namespace krn
