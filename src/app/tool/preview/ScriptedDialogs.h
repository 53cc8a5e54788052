#pragma once

#include "core/Clock.h"
#include "core/OperatorDialogs.h"

#include <chrono>
#include <string>
#include <vector>

namespace krn::preview {

// A box the run raised, when, and how it was answered.
struct DialogRecord {
    std::chrono::steady_clock::time_point at;
    std::string caption;
    std::string text;
    DialogAnswer answer = DialogAnswer::Ok;
};

// An operator who answers every box at once, and always alike: every question Yes, or every
// question No; an OK box is closed, an OK/Cancel box takes OK or Cancel by the same choice.
class ScriptedDialogs final : public OperatorDialogs {
public:
    ScriptedDialogs(const Clock& clock, bool agree)
        : m_clock(clock)
        , m_agree(agree) {}

    DialogAnswer show(const DialogMessage& message) override {
        const DialogAnswer answer =
            m_agree ? agreeingAnswer(message.buttons) : decliningAnswer(message.buttons);
        m_shown.push_back({m_clock.steadyNow(), message.caption, message.text, answer});
        return answer;
    }

    const std::vector<DialogRecord>& shown() const { return m_shown; }

private:
    const Clock& m_clock;
    bool m_agree;
    std::vector<DialogRecord> m_shown;
};

} // namespace krn::preview
