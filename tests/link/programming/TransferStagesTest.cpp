/*
 * Checks the transfer's static tables: how each answer rule turns a reply byte into a step answer,
 * and that both stage tables run mass names, layer names and records in that order. Each row's
 * command must also be a transfer command that its request maps back to.
 */
#include "link/programming/TransferStages.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(TransferStages, answersReadByEachGenerationsRule) {
    struct Case {
        const char* name;
        const AnswerRule& rule;
        std::uint8_t value;
        StepAnswer expected;
    };
    // A newer block treats 0x55, the older acknowledgement, as a taken chunk, while a newer record
    // refuses 0 and 3 alike.
    const Case cases[] = {
        {"older, acknowledged", kOldAnswers, 0x55, StepAnswer::Advance},
        {"older, anything else", kOldAnswers, 1, StepAnswer::Refused},
        {"older, no repeat", kOldAnswers, 3, StepAnswer::Refused},
        {"newer block, whole", kNewBlockAnswers, 1, StepAnswer::Advance},
        {"newer block, again", kNewBlockAnswers, 3, StepAnswer::Repeat},
        {"newer block, chunk taken", kNewBlockAnswers, 0, StepAnswer::Continue},
        {"newer block, older ack", kNewBlockAnswers, 0x55, StepAnswer::Continue},
        {"newer record, taken", kNewRecordAnswers, 1, StepAnswer::Advance},
        {"newer record, no repeat", kNewRecordAnswers, 3, StepAnswer::Refused},
        {"newer record, refused", kNewRecordAnswers, 0, StepAnswer::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.answer(c.value), c.expected) << c.name;
}

TEST(TransferStages, eachTableRunsTheStagesInOrderWithTransferCommands) {
    for (const StageTable* table : {&kOldStages, &kNewStages}) {
        const TransferStage order[] = {TransferStage::MassNames, TransferStage::LayerNames,
                                       TransferStage::Records};
        // The stage a row holds must match its position in the expected order.
        for (std::size_t i = 0; i < table->size(); ++i) {
            const StageRow& row = (*table)[i];
            EXPECT_EQ(row.stage, order[i]);
            EXPECT_TRUE(isTransferCommand(code(row.command))) << int{code(row.command)};
            // The request named by a row must map back to the same command, so sending the request
            // sends that row's command.
            EXPECT_EQ(requestInfo(row.request).command, row.command) << int{code(row.command)};
        }
    }
}

} // namespace
} // namespace krn
