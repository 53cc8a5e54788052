#pragma once

#include "core/OperatorDialogs.h"
#include "support/TempFolder.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace krn::test {

// Operator dialogs answered from a script: every box is recorded, and each answer is taken from
// the queue (the box's own default answer once the queue is empty).
class ScriptedDialogs final : public OperatorDialogs {
public:
    DialogAnswer show(const DialogMessage& message) override {
        shown.push_back(message);
        if (answers.empty())
            return message.defaultAnswer;
        const DialogAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<DialogMessage> shown;
    std::deque<DialogAnswer> answers;
};

} // namespace krn::test
