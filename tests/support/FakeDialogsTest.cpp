/*
 * Checks the scripted dialog fake that other tests use in place of operator boxes. It covers how
 * each rule picks an answer from the box's buttons and default. It also covers how a script is
 * consumed and then falls back, how every box is recorded before the test's hook runs, and how the
 * fail rule reports an unexpected box inside a test or ends the program outside one.
 */
#include "support/fakes/FakeDialogs.h"

#include "support/FailOnAnyBox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace krn {
namespace {

using test::BoxRule;
using test::FakeDialogs;

// Every test shows a question box with this one caption and text. The failure-message test below
// matches on both.
DialogMessage box(DialogButtons buttons, DialogAnswer defaultAnswer) {
    return {"Внимание", "Распечатать отчёт?", DialogIcon::Question, buttons, defaultAnswer};
}

// One row of the rule table: the rule, the box's buttons and default, and the answer expected.
// `name` becomes the instance's test name.
struct RuleCase {
    const char* name;
    BoxRule rule;
    DialogButtons buttons;
    DialogAnswer defaultAnswer;
    DialogAnswer expected;
};

class FakeDialogsRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FakeDialogsRule, answersEachBoxByTheChosenRule) {
    const RuleCase& c = GetParam();
    FakeDialogs dialogs{c.rule};
    EXPECT_EQ(dialogs.show(box(c.buttons, c.defaultAnswer)), c.expected);
}

// Yes picks the affirmative button (Yes or Ok) and No the negative one (No or Cancel). A box with
// only Ok answers Ok under both rules. The Script rule with no scripted answers returns whatever
// default the box carries.
INSTANTIATE_TEST_SUITE_P(
    All, FakeDialogsRule,
    ::testing::Values(
        RuleCase{"yesOnYesNo", BoxRule::Yes, DialogButtons::YesNo, DialogAnswer::No,
                 DialogAnswer::Yes},
        RuleCase{"yesOnOkCancel", BoxRule::Yes, DialogButtons::OkCancel, DialogAnswer::Cancel,
                 DialogAnswer::Ok},
        RuleCase{"yesOnOk", BoxRule::Yes, DialogButtons::Ok, DialogAnswer::Ok, DialogAnswer::Ok},
        RuleCase{"noOnYesNo", BoxRule::No, DialogButtons::YesNo, DialogAnswer::Yes,
                 DialogAnswer::No},
        RuleCase{"noOnOkCancel", BoxRule::No, DialogButtons::OkCancel, DialogAnswer::Ok,
                 DialogAnswer::Cancel},
        RuleCase{"noOnOk", BoxRule::No, DialogButtons::Ok, DialogAnswer::Ok, DialogAnswer::Ok},
        RuleCase{"emptyScriptTakesTheDefaultYes", BoxRule::Script, DialogButtons::YesNo,
                 DialogAnswer::Yes, DialogAnswer::Yes},
        RuleCase{"emptyScriptTakesTheDefaultNo", BoxRule::Script, DialogButtons::YesNo,
                 DialogAnswer::No, DialogAnswer::No}),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

// The script is used front first and is not checked against the buttons: Cancel comes back from a
// YesNo box. Once the script is used up, the third box gets its own default, Yes.
TEST(FakeDialogs, theScriptAnswersInOrderThenTheBoxesDefaultsAndEveryBoxIsRecorded) {
    FakeDialogs dialogs;
    dialogs.answers = {DialogAnswer::No, DialogAnswer::Cancel};
    const DialogMessage question = box(DialogButtons::YesNo, DialogAnswer::Yes);
    EXPECT_EQ(dialogs.show(question), DialogAnswer::No);
    EXPECT_EQ(dialogs.show(question), DialogAnswer::Cancel);
    EXPECT_EQ(dialogs.show(question), DialogAnswer::Yes);
    // Every box is recorded, whether it was answered from the script or by its default.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].caption, "Внимание");
    EXPECT_EQ(dialogs.shown[2].text, "Распечатать отчёт?");
    EXPECT_EQ(dialogs.shown[2].icon, DialogIcon::Question);
    EXPECT_EQ(dialogs.shown[2].buttons, DialogButtons::YesNo);
}

// The hook runs after the box is recorded, so it sees one entry in `shown`.
TEST(FakeDialogs, theTestActsWhileABoxIsOpen) {
    FakeDialogs dialogs;
    std::size_t recordedWhileOpen = 0;
    dialogs.whileOpen = [&](const DialogMessage&) {
        recordedWhileOpen = dialogs.shown.size();
    };
    dialogs.show(box(DialogButtons::Ok, DialogAnswer::Ok));
    EXPECT_EQ(recordedWhileOpen, 1u);
}

// failOnAnyBox routes the box to ADD_FAILURE. The failure is nonfatal and carries the caption and
// text.
TEST(FakeDialogs, anyBoxFailsTheTestThatExpectsNone) {
    EXPECT_NONFATAL_FAILURE(
        {
            FakeDialogs dialogs;
            test::failOnAnyBox(dialogs);
            dialogs.show(box(DialogButtons::YesNo, DialogAnswer::Yes));
        },
        "unexpected box: Внимание: Распечатать отчёт?");
}

// With the fail rule and no `onUnexpected` hook, the test expects the process to die with
// "unexpected box" in its output.
TEST(FakeDialogs, withoutATestAnUnexpectedBoxStopsTheProgram) {
    EXPECT_DEATH(
        {
            FakeDialogs dialogs{BoxRule::Fail};
            dialogs.show(box(DialogButtons::Ok, DialogAnswer::Ok));
        },
        "unexpected box");
}

} // namespace
} // namespace krn
