/*
 * Checks the name-entry fake through its three rules in turn. The rule set by default returns
 * `answer`, Cancel returns nothing, and Fail returns nothing after passing the mode to
 * `onUnexpected`. Every opening is recorded with its mode and initial text.
 */
#include "support/fakes/FakeNameEntry.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::EntryRule;
using test::FakeNameEntry;

TEST(FakeNameEntry, answersByTheChosenRuleAndRecordsEveryOpening) {
    FakeNameEntry entry;
    // Under the rule set by default, `ask` returns this answer whatever the mode and initial text.
    entry.answer = {"Press", true};
    const auto confirmed = entry.ask(NameEntryMode::AddLayer, "");
    ASSERT_TRUE(confirmed.has_value());
    EXPECT_EQ(confirmed->text, "Press");
    EXPECT_TRUE(confirmed->pressing);

    entry.rule = EntryRule::Cancel;
    EXPECT_FALSE(entry.ask(NameEntryMode::RenameMass, "Dentin").has_value());

    // Under Fail, `ask` still returns nothing, and the mode goes to the hook once per opening.
    entry.rule = EntryRule::Fail;
    std::vector<NameEntryMode> unexpected;
    entry.onUnexpected = [&unexpected](NameEntryMode mode) {
        unexpected.push_back(mode);
    };
    EXPECT_FALSE(entry.ask(NameEntryMode::RenameLayer, "L1").has_value());
    EXPECT_EQ(unexpected, std::vector<NameEntryMode>{NameEntryMode::RenameLayer});

    // All three openings are recorded, including the cancelled and the failing ones.
    ASSERT_EQ(entry.opened.size(), 3u);
    EXPECT_EQ(entry.opened[1].mode, NameEntryMode::RenameMass);
    EXPECT_EQ(entry.opened[1].initialText, "Dentin");
    EXPECT_EQ(entry.opened[2].initialText, "L1");
}

} // namespace
} // namespace krn
