#pragma once

#include "support/fakes/FakeDialogs.h"

#include <gtest/gtest.h>

namespace krn::test {

// Any box fails the running test, with the box's caption and text in the message.
inline void failOnAnyBox(FakeDialogs& dialogs) {
    dialogs.rule = BoxRule::Fail;
    dialogs.onUnexpected = [](const DialogMessage& message) {
        ADD_FAILURE() << "unexpected box: " << message.caption << ": " << message.text;
    };
}

} // namespace krn::test
