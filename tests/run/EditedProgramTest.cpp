/*
 * Checks which program page editedProgramRequest asks to send again after an edit: the firing
 * program only while a firing runs and the firing page is edited, and the pressing program only
 * while a pressing runs and the pressing page is edited.
 */
#include "run/EditedProgram.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(EditedProgram, onlyThePageOfTheRunningProgramIsSentAgain) {
    // A CyclicRun added to a firing still gives FiringProgram, and EndSoundPending alone gives
    // nothing.
    const struct {
        std::uint8_t runFlags;
        bool pressingPage;
        std::optional<Request> sent;
    } cases[] = {
        {0, false, std::nullopt},
        {0, true, std::nullopt},
        {FiringRun, false, Request::FiringProgram},
        {FiringRun | CyclicRun, false, Request::FiringProgram},
        {FiringRun, true, std::nullopt},
        {PressingRun, true, Request::PressingProgram},
        {PressingRun, false, std::nullopt},
        {EndSoundPending, false, std::nullopt},
    };
    for (const auto& c : cases) {
        RunState run;
        run.runFlags = c.runFlags;
        EXPECT_EQ(editedProgramRequest(run, c.pressingPage), c.sent)
            << "flags " << int(c.runFlags) << (c.pressingPage ? " pressing" : " firing");
    }
}

} // namespace
} // namespace krn
