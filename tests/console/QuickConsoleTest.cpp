/*
 * Tests QuickConsole's button logic against RecordingFurnaceFaces. The fake records each furnace
 * action by name and lets each case set the mode, pause, chamber, pump, vacuum, port and answer
 * facts. The tick source is fixed at 10, so a hint a button asks for is read at tick 11 through
 * model.popupHint. The last three tests cover free functions: the hint texts, the state-line parts
 * with their colours, and the vacuum labels of firing and pressing layers.
 */
#include "console/QuickConsole.h"

#include "console/FurnaceViews.h"
#include "console/QuickHint.h"
#include "console/QuickLayerLabels.h"
#include "console/QuickStateLines.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/RecordingFurnaceFaces.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace krn {
namespace {

using Actions = std::vector<std::string>;

// The quick console over a furnace whose facts each case sets; the poll cycle stands at tick 10,
// so a hint asked for now shows from tick 11 on.
class QuickConsoleTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kTicksNow = 10;

    // Adds one mass with one layer and clicks both lists at index 0. Layer selection is what
    // startPause and mayChangeTab check first.
    void selectLayer() {
        ProgramLibrary& library = model.programs.library();
        const int mass = library.addMass("Дентин");
        library.insertLayer(mass, "A2", ProgParam{});
        model.programs.lbNamesClick(0);
        model.programs.lbLayersClick(0);
        ASSERT_TRUE(model.programs.layerSelected());
    }
    // The hint shown on the next tick; none when the panel stays hidden.
    std::optional<std::uint8_t> hintShown() const {
        // A hint requested at kTicksNow is visible only from the next tick, so reading at 11 sees
        // exactly the hint the last call asked for.
        if (!model.popupHint.visible(kTicksNow + 1))
            return std::nullopt;
        return model.popupHint.number();
    }

    test::TempFolder folder;
    test::FakeClock clock;
    ConsoleModel model{clock, folder.path()};
    test::RecordingFurnaceFaces furnace;
    QuickConsole quick{model, furnace, furnace, [] {
                           return kTicksNow;
                       }};
};

TEST_F(QuickConsoleTest, startAndPauseInEveryState) {
    struct Case {
        const char* name;
        bool layer;
        bool runs;
        FurnaceMode mode;
        std::uint8_t paused;
        bool open;
        bool answers;
        bool startSucceeds;
        std::optional<std::uint8_t> hint;
        Actions actions;
        bool runsAfter;
    };
    // Without a layer only hint 2 appears. A running program is paused (hint 12, or 8 if already
    // paused). In Finish mode nothing happens. No port gives 13 and a silent furnace 15. A start
    // gives 8. A refused start is still sent but leaves no run and no hint.
    const Case cases[] = {
        {"no layer", false, false, FurnaceMode::Support, 0, true, true, true, 2, {}, false},
        {"running", true, true, FurnaceMode::Program, 0, true, true, true, 12, {"pause"}, true},
        {"paused", true, true, FurnaceMode::Program, 1, true, true, true, 8, {"pause"}, true},
        {"running, furnace not in mode 32",
         true,
         true,
         FurnaceMode::Finish,
         0,
         true,
         true,
         true,
         std::nullopt,
         {},
         true},
        {"no port", true, false, FurnaceMode::Support, 0, false, false, true, 13, {}, false},
        {"furnace silent", true, false, FurnaceMode::Support, 0, true, false, true, 15, {}, false},
        {"start", true, false, FurnaceMode::Support, 0, true, true, true, 8, {"start"}, true},
        {"start refused",
         true,
         false,
         FurnaceMode::Support,
         0,
         true,
         true,
         false,
         std::nullopt,
         {"start"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder, model and fake per case keep a selection, run or hint from one case out
        // of the next.
        test::TempFolder caseFolder;
        ConsoleModel caseModel{clock, caseFolder.path()};
        test::RecordingFurnaceFaces faces;
        QuickConsole console{caseModel, faces, faces, [] {
                                 return kTicksNow;
                             }};
        if (c.layer) {
            const int mass = caseModel.programs.library().addMass("M");
            caseModel.programs.library().insertLayer(mass, "L", ProgParam{});
            caseModel.programs.lbNamesClick(0);
            caseModel.programs.lbLayersClick(0);
        }
        if (c.runs)
            faces.runState.set(FiringRun);
        faces.furnace.mode = c.mode;
        faces.furnace.paused = c.paused;
        faces.open = c.open;
        faces.answers = c.answers;
        faces.startSucceeds = c.startSucceeds;
        // A sentinel colour: it changes only if the console repaints the window.
        caseModel.windowColour = 0x123456;

        console.startPause();

        // The same read as hintShown, but on this case's own model.
        const std::optional<std::uint8_t> hint = caseModel.popupHint.visible(kTicksNow + 1)
                                                     ? std::optional(caseModel.popupHint.number())
                                                     : std::nullopt;
        EXPECT_EQ(hint, c.hint);
        EXPECT_EQ(faces.actions, c.actions);
        EXPECT_EQ(faces.programRuns(), c.runsAfter);
        // Only a start that set a run paints the normal background.
        const bool started = c.actions == Actions{"start"} && c.runsAfter;
        EXPECT_EQ(caseModel.windowColour, started ? kNormalBackground : 0x123456u);
    }
}

TEST_F(QuickConsoleTest, theStandbyButtonShowsUntilAStartThenFollowsTheModel) {
    EXPECT_TRUE(quick.standbyButtonShown());
    // The button shows until the first startPause, then follows the model code: 15 and 0 hide it,
    // 16 and 23 show it. With no layer selected startPause only hints, yet the code is still read.
    for (const auto& [code, shown] : {std::pair{15, false}, {16, true}, {23, true}, {0, false}}) {
        furnace.furnace.modelCode = static_cast<std::uint8_t>(code);
        quick.startPause();
        EXPECT_EQ(quick.standbyButtonShown(), shown) << code;
    }
}

TEST_F(QuickConsoleTest, chamberButtonsByChamberPumpAndVacuum) {
    struct Case {
        const char* name;
        bool open; // the open button, else the close button
        std::uint8_t chamber;
        bool pump;
        std::uint8_t vacuum;
        std::optional<std::uint8_t> hint;
        Actions actions;
    };
    // Chamber values as the cases name them: 3 closed, 4 open, 1 and 2 moving, 0 unknown. Close is
    // always sent, with hint 1 when closed, 10 when open or unknown, and none while moving. Open
    // is refused with hint 17 at vacuum 3 or with the pump on; vacuum 2 still opens.
    const Case cases[] = {
        {"close: closed", false, 3, false, 0, 1, {"close"}},
        {"close: moving up", false, 1, false, 0, std::nullopt, {"close"}},
        {"close: moving down", false, 2, false, 0, std::nullopt, {"close"}},
        {"close: open", false, 4, false, 0, 10, {"close"}},
        {"close: unknown", false, 0, false, 0, 10, {"close"}},
        {"open: open", true, 4, false, 0, 0, {"open"}},
        {"open: moving", true, 2, false, 0, std::nullopt, {"open"}},
        {"open: closed", true, 3, false, 0, 9, {"open"}},
        {"open: closed at 2 %", true, 3, false, 2, 9, {"open"}},
        {"open: closed at 3 %", true, 3, false, 3, 17, {}},
        {"open: pump on", true, 3, true, 0, 17, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        furnace.actions.clear();
        // Clearing the hint keeps a hint from the previous case from being read as this case's.
        model.popupHint = {};
        // The low bits carry the chamber value and the pump bit is ORed on top.
        furnace.furnace.stateBits =
            static_cast<std::uint8_t>(c.chamber | (c.pump ? FurnaceStatus::kPumpBit : 0));
        furnace.furnace.vacuum = c.vacuum;
        c.open ? quick.open() : quick.close();
        EXPECT_EQ(hintShown(), c.hint);
        EXPECT_EQ(furnace.actions, c.actions);
    }
}

TEST_F(QuickConsoleTest, pumpSwitchesOnlyWithTheChamberClosed) {
    struct Case {
        std::uint8_t chamber;
        bool pump;
        std::uint8_t hint;
        Actions actions;
    };
    // The pump switches only with the chamber closed (3), giving hint 6 when it was off and 7 when
    // on. Any other chamber value gives hint 5 and sends nothing.
    const Case cases[] = {
        {3, false, 6, {"pump"}}, {3, true, 7, {"pump"}}, {4, false, 5, {}},
        {1, true, 5, {}},        {0, false, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chamber) + (c.pump ? " pump on" : " pump off"));
        furnace.actions.clear();
        furnace.furnace.stateBits =
            static_cast<std::uint8_t>(c.chamber | (c.pump ? FurnaceStatus::kPumpBit : 0));
        quick.pump();
        EXPECT_EQ(hintShown(), c.hint);
        EXPECT_EQ(furnace.actions, c.actions);
    }
}

// The link of the fake sends the heater command at once and inverts the bit: the hint follows
// the bit as it was before.
TEST_F(QuickConsoleTest, heaterOnThenOffWithImmediateDispatch) {
    quick.heater();
    // The heater was off, so the first press shows 3. The fake then sets the bit, so the second
    // press shows 4.
    EXPECT_EQ(hintShown(), 3);
    EXPECT_TRUE(furnace.heater);
    quick.heater();
    EXPECT_EQ(hintShown(), 4);
    EXPECT_EQ(furnace.actions, (Actions{"heater", "heater"}));
}

TEST_F(QuickConsoleTest, standByIsAskedOnlyDuringARun) {
    quick.standBy();
    EXPECT_TRUE(furnace.actions.empty());
    // Any run kind counts; a pressing run is enough for the stand-by request.
    furnace.runState.set(PressingRun);
    quick.standBy();
    EXPECT_EQ(furnace.actions, Actions{"standby"});
}

TEST_F(QuickConsoleTest, tabsOpenOnlyWithALayerSelected) {
    EXPECT_FALSE(quick.mayChangeTab());
    // Without a layer the tab stays shut and hint 2 explains why.
    EXPECT_EQ(hintShown(), 2);
    // Clearing the hint makes the later check see only what the second call asked for.
    model.popupHint = {};
    selectLayer();
    EXPECT_TRUE(quick.mayChangeTab());
    EXPECT_EQ(hintShown(), std::nullopt);
}

// Esc, a tap on the panel and a layer choice take a shown hint away at once.
TEST_F(QuickConsoleTest, aHiddenHintGoesAtOnce) {
    // Requested at tick 8, so it is visible at 10, well within its three ticks.
    model.popupHint.request(5, kTicksNow - 2);
    ASSERT_TRUE(model.popupHint.visible(kTicksNow));
    // Unlike withdraw, which leaves the hint until the next tick, hiding removes it at the current
    // tick.
    quick.hideHint();
    EXPECT_FALSE(model.popupHint.visible(kTicksNow));
    EXPECT_FALSE(model.popupHint.visible(kTicksNow + 1));
    // A new request after hiding shows normally from the next tick.
    quick.showHint(7);
    EXPECT_EQ(hintShown(), 7);
}

TEST_F(QuickConsoleTest, stopIsTheStandardConsolesStop) {
    quick.stop();
    EXPECT_EQ(furnace.actions, Actions{"stop"});
}

TEST(QuickHintText, everyNumberInBothLanguagesAndNoneForSixteen) {
    struct Case {
        std::uint8_t number;
        std::optional<std::string_view> ru;
        std::optional<std::string_view> en;
    };
    const Case cases[] = {
        {0, "Камера открыта", "Chamber is opened"},
        {8, "Программа запущена", "Start of program"},
        {13, "Выберите порт печи! Настройки->Выбор порта",
         "Choose COM-port! Settings->Com-port sets"},
        {15, "Включите печь!", "Turn ON KRN!"},
        {16, std::nullopt, std::nullopt},
        {17, "Вакуум в камере!", "Vacuum in chamber!"},
        {18, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quickHintText(c.number, Language::Russian), c.ru) << int{c.number};
        EXPECT_EQ(quickHintText(c.number, Language::English), c.en) << int{c.number};
    }
    int texts = 0;
    // Counts the English texts over numbers 0 to 31; exactly 17 exist, with 16 and 18 among those
    // that have none.
    for (std::uint8_t number = 0; number < 32; ++number)
        texts += quickHintText(number, Language::English) ? 1 : 0;
    EXPECT_EQ(texts, 17);
}

TEST(QuickStateParts, captionsApartFromTheirValuesWhichCarryTheColour) {
    FurnaceStatus status;
    // Paused with the chamber at 3 and the heater bit set. The pause and the heater turn their
    // lines red. The third line stays in window text, and 3 reads as closed.
    status.paused = 1;
    status.stateBits = 3 | FurnaceStatus::kHeaterBit;
    const auto ru = quickStateParts(status, Language::Russian);
    EXPECT_EQ(ru[0].caption + ru[0].value, "Режим: ПАУЗА");
    EXPECT_EQ(ru[0].colour, LabelColour::Red);
    EXPECT_EQ(ru[1].caption, "Нагрев: ");
    EXPECT_EQ(ru[1].colour, LabelColour::Red);
    EXPECT_EQ(ru[2].colour, LabelColour::WindowText);
    EXPECT_EQ(ru[3].caption + ru[3].value, "Камера: закрыта");
    const auto en = quickStateParts(status, Language::English);
    EXPECT_EQ(en[4].caption, "Press: ");
    // State 7 leaves the chamber value empty rather than failing.
    status.stateBits = 7; // no chamber line for state 7
    EXPECT_EQ(quickStateParts(status, Language::English)[3].value, "");
}

TEST(QuickVacuumLabels, firingTemperaturesOrATimeAndThePressingHolds) {
    ProgParam firing;
    // Values 18 and 19 give the vacuum-on and vacuum-off temperatures of a firing layer.
    firing.values[18] = 650;
    firing.values[19] = 700;
    EXPECT_EQ(quickVacuumLabels(firing).on, "650°C");
    EXPECT_EQ(quickVacuumLabels(firing).off, "700°C");
    firing.flags = ProgParam::kVacuumOffIsTime;
    // With kVacuumOffIsTime, value 19 is shown as minutes and seconds: 75 becomes 1:15.
    firing.values[19] = 75;
    EXPECT_EQ(quickVacuumLabels(firing).off, "1:15");
    ProgParam pressing = ProgParam::newPressingLayer();
    // A pressing layer takes its labels from its own eight values: the on label is the first value
    // as a temperature, the off label a time.
    pressing.values = {700, 950, 60, 2, 5, 1, 30, 1};
    EXPECT_EQ(quickVacuumLabels(pressing).on, "700°C");
    EXPECT_EQ(quickVacuumLabels(pressing).off, "3:35");
}

} // namespace
} // namespace krn
