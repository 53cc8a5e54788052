/*
 * Checks PopupHint's timing with a table of cases. A hint requested at tick 10 shows on ticks 11
 * to 13. A withdrawal hides it from the tick after the one it is made in, and a withdrawal at the
 * request tick means it never shows. The hint number survives hiding and withdrawal, and a new
 * request restarts the count.
 */
#include "console/PopupHint.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

// The hint is asked for at tick count 10; each case reads it at a later count, after an optional
// withdrawal.
struct HintCase {
    const char* name;
    std::uint64_t withdrawnAt; // 0: not withdrawn
    std::uint64_t readAt;
    bool visible;
};

class PopupHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(PopupHintTest, theHintShowsForTheThreeTicksCompletedAfterItsRequest) {
    const HintCase& c = GetParam();
    PopupHint hint;
    // Hint 14 requested at tick 10; each case reads it at readAt.
    hint.request(14, 10);
    if (c.withdrawnAt != 0)
        hint.withdraw(c.withdrawnAt);
    EXPECT_EQ(hint.visible(c.readAt), c.visible);
    // The number is kept even when the hint is not visible.
    EXPECT_EQ(hint.number(), 14);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, PopupHintTest,
    ::testing::Values(HintCase{"notBeforeTheNextTick", 0, 10, false},
                      HintCase{"firstTick", 0, 11, true}, HintCase{"thirdTick", 0, 13, true},
                      HintCase{"goneAtTheFourth", 0, 14, false},
                      HintCase{"withdrawnStaysUntilTheNextTick", 12, 12, true},
                      HintCase{"withdrawnGoesOnTheNextTick", 12, 13, false},
                      HintCase{"withdrawnBeforeShownNeverShows", 10, 11, false}),
    [](const auto& param) { return param.param.name; });

TEST(PopupHint, nothingShowsBeforeAnyRequest) {
    const PopupHint hint;
    // A hint never requested is hidden from tick 0 on.
    EXPECT_FALSE(hint.visible(0));
    EXPECT_FALSE(hint.visible(1));
}

TEST(PopupHint, aNewRequestStartsItsThreeTicksAfresh) {
    PopupHint hint;
    hint.request(14, 10);
    hint.request(11, 12);
    // The second request, made at tick 12, shows through tick 15 and is gone at 16, whatever the
    // first request would have done.
    EXPECT_TRUE(hint.visible(15));
    EXPECT_FALSE(hint.visible(16));
    EXPECT_EQ(hint.number(), 11);
}

} // namespace
} // namespace krn
