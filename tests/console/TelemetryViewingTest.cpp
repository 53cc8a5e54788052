/*
 * Checks the F7 handler that unlocks telemetry. F7 asks for a password in TelemetryPassword mode
 * and compares it exactly with the console parameter under kSection/kKey, or with a built-in
 * default when that key is absent. A match unlocks telemetry on the furnace run and turns on the
 * graph's telemetry view. A wrong password shows one warning box, and a cancelled entry does
 * nothing. Once unlocked, F7 toggles the view without asking, and aborting the program locks it
 * again.
 */
#include "console/TelemetryViewing.h"

#include "support/FurnaceSimRig.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeTextEntry.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

// F7 on the real furnace with a selected layer, so that the full view has something to show.
class TelemetryViewingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramLibrary& library = model.programs.library();
        library.insertLayer(library.addMass("IPS"), "Dentin", ProgParam{});
        model.programs.lbNamesClick(0);
        ASSERT_TRUE(model.programs.lbLayersClick(0));
        // The fake dialogs answer Yes to any box.
        rig.dialogs.rule = test::BoxRule::Yes;
    }

    // F7 with `typed` in the password dialog.
    bool keyWith(std::optional<std::string> typed) {
        // The queued answer is used by the next password prompt, and nullopt stands for a
        // cancelled entry.
        entry.answers.push_back(std::move(typed));
        return viewing.keyF7();
    }

    test::TempFolder folder;
    test::FurnaceSimRig rig{test::unpacedSimulator(23)};
    ConsoleModel model{rig.clock, folder.path()};
    ConsoleGraph graph{model, rig.furnace};
    test::FakeTextEntry entry;
    TelemetryViewing viewing{model, graph, rig.furnace, rig.furnace, entry, rig.dialogs};
};

// Each case builds its own folder, rig, model and viewer, so a setting or an unlock from one case
// cannot carry over to the next. The check is case-sensitive and exact in length. An empty setting
// never unlocks, even when the typed text is empty too.
TEST_F(TelemetryViewingTest, onlyTheStoredPasswordExactlyUnlocksTheView) {
    struct Case {
        const char* setting; // nullptr: the key is absent
        const char* typed;
        bool unlocks;
    };
    const Case cases[] = {
        {nullptr, "pWotur354", true},
        {nullptr, "pwotur354", false},
        {nullptr, "pWotur35", false},
        {nullptr, "pWotur3545", false},
        {"Crown-2026", "Crown-2026", true},
        {"Crown-2026", "pWotur354", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "(absent)") + " / " + c.typed);
        test::TempFolder freshFolder;
        test::FurnaceSimRig fresh{test::unpacedSimulator(23)};
        ConsoleModel freshModel{fresh.clock, freshFolder.path()};
        if (c.setting) {
            // The setting must be written before the viewer is built, because the viewer reads it
            // from this model.
            ASSERT_TRUE(freshModel.consoleParameters.writeString(
                TelemetryViewing::kSection, TelemetryViewing::kKey, c.setting));
        }
        ConsoleGraph freshGraph{freshModel, fresh.furnace};
        test::FakeTextEntry typed;
        typed.answers.push_back(c.typed);
        fresh.dialogs.rule = test::BoxRule::Yes;
        TelemetryViewing freshViewing{freshModel,    freshGraph, fresh.furnace,
                                      fresh.furnace, typed,      fresh.dialogs};

        EXPECT_EQ(freshViewing.keyF7(), c.unlocks);
        EXPECT_EQ(fresh.furnace.run().telemetryUnlocked, c.unlocks);
        EXPECT_EQ(freshModel.graph.telemetryView, c.unlocks);
        // Each F7 from the locked state asks exactly once, in telemetry-password mode.
        ASSERT_EQ(typed.asked, std::vector{EntryMode::TelemetryPassword});
        // Success shows no box, and a failure shows exactly one.
        ASSERT_EQ(fresh.dialogs.shown.size(), c.unlocks ? 0u : 1u);
        if (!c.unlocks) {
            EXPECT_EQ(fresh.dialogs.shown[0].caption, "Внимание");
            EXPECT_EQ(fresh.dialogs.shown[0].text, "Пароль не правильный! ");
        }
    }
}

TEST_F(TelemetryViewingTest, cancelledEntryChangesNothingAndShowsNoBox) {
    // A cancelled entry makes keyF7 return false.
    EXPECT_FALSE(keyWith(std::nullopt));
    EXPECT_FALSE(rig.furnace.run().telemetryUnlocked);
    EXPECT_FALSE(model.graph.telemetryView);
    EXPECT_TRUE(rig.dialogs.shown.empty());
}

TEST_F(TelemetryViewingTest, onceUnlockedEachKeyTogglesTheViewAtFullViewWithoutAsking) {
    ASSERT_TRUE(keyWith("pWotur354"));
    // timeTo is moved off its default so the test can see that the toggle resets it.
    model.graph.timeTo = 40;

    // While unlocked, keyF7 returns true and flips the view. Turning the view off also changes
    // timeTo.
    EXPECT_TRUE(viewing.keyF7());
    EXPECT_FALSE(model.graph.telemetryView);
    EXPECT_NE(model.graph.timeTo, 40);
    EXPECT_TRUE(viewing.keyF7());
    EXPECT_TRUE(model.graph.telemetryView);
    // Only the first unlock asked for the password.
    EXPECT_EQ(entry.asked.size(), 1u);
}

// A wrong password changes nothing, even when the view is already on.
TEST_F(TelemetryViewingTest, aWrongPasswordLeavesAnOpenViewAsItWas) {
    model.graph.telemetryView = true;
    EXPECT_FALSE(keyWith("guess"));
    EXPECT_TRUE(model.graph.telemetryView);
}

TEST_F(TelemetryViewingTest, theEndOfTheProgramLocksTheViewAgain) {
    ASSERT_TRUE(keyWith("pWotur354"));
    // Aborting the program locks telemetry again, so the next F7 prompts once more.
    rig.furnace.runControl().AbortProgramm();

    EXPECT_FALSE(keyWith(std::nullopt));
    EXPECT_EQ(entry.asked.size(), 2u);
    // The curve already shown stays; only the next F7 asks again.
    EXPECT_TRUE(model.graph.telemetryView);
}

} // namespace
} // namespace krn
