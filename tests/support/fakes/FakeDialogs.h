#pragma once

#include "core/OperatorDialogs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <vector>

namespace krn::test {

// How the operator answers the boxes the logic raises.
enum class BoxRule : std::uint8_t {
    Yes,    // the affirmative button: Yes, or Ok
    No,     // the negative button: No, or Cancel; Ok where it is the only one
    Script, // the next scripted answer; the box's own default once the script is used up
    Fail,   // no box is expected: `onUnexpected` is told, then the box's default is taken
};

// Operator dialogs that record every box shown and answer it by the rule the test chose. While a
// box is open the test may act (let time run on, say), as the console's modal boxes allow.
class FakeDialogs final : public OperatorDialogs {
public:
    explicit FakeDialogs(BoxRule answerRule = BoxRule::Script)
        : rule(answerRule) {}

    DialogAnswer show(const DialogMessage& message) override {
        shown.push_back(message);
        if (whileOpen)
            whileOpen(message);
        return answer(message);
    }

    BoxRule rule;
    std::deque<DialogAnswer> answers; // the script
    std::vector<DialogMessage> shown;
    std::function<void(const DialogMessage&)> whileOpen;
    // Reports a box under the Fail rule; without it the program stops, so that fuzz and
    // benchmark runs, which have no test to fail, still cannot miss the box.
    std::function<void(const DialogMessage&)> onUnexpected;

private:
    DialogAnswer answer(const DialogMessage& message) {
        switch (rule) {
        case BoxRule::Yes:
            return agreeingAnswer(message.buttons);
        case BoxRule::No:
            return decliningAnswer(message.buttons);
        case BoxRule::Script:
            return scripted(message);
        case BoxRule::Fail:
            unexpected(message);
            return message.defaultAnswer;
        }
        return message.defaultAnswer;
    }

    DialogAnswer scripted(const DialogMessage& message) {
        if (answers.empty())
            return message.defaultAnswer;
        const DialogAnswer next = answers.front();
        answers.pop_front();
        return next;
    }

    void unexpected(const DialogMessage& message) const {
        if (onUnexpected) {
            onUnexpected(message);
            return;
        }
        std::fprintf(stderr, "unexpected box: %s: %s\n", message.caption.c_str(),
                     message.text.c_str());
        std::abort();
    }
};

} // namespace krn::test
