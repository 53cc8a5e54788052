#pragma once

#include "programs/SoundFileDialog.h"

#include <deque>

namespace krn::test {

// Browse's dialog answered from a script; once the script is used up the operator cancels.
class FakeSoundFileDialog final : public SoundFileDialog {
public:
    std::optional<std::filesystem::path> chooseSoundFile() override {
        ++asked;
        if (choices.empty())
            return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::deque<std::optional<std::filesystem::path>> choices;
    int asked = 0;
};

} // namespace krn::test
