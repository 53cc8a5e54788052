#pragma once

#include "console/TextEntry.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace krn::test {

// The entry dialog answering from a script: each question takes the next answer (nothing: the
// operator cancels); once the script is used up every question is cancelled. The modes asked
// are recorded.
class FakeTextEntry final : public TextEntry {
public:
    std::optional<std::string> ask(EntryMode mode) override {
        asked.push_back(mode);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> answers;
    std::vector<EntryMode> asked;
};

} // namespace krn::test
