#pragma once

#include "programs/NameEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krn::test {

// How the operator answers the entry dialog.
enum class EntryRule : std::uint8_t {
    Confirm, // OK with `answer`
    Cancel,  // the dialog is cancelled
    Fail,    // no dialog is expected: `onUnexpected` is told, then it counts as cancelled
};

// The entry dialog, answering by the rule the test chose; every opening is recorded.
class FakeNameEntry final : public NameEntry {
public:
    struct Opening {
        NameEntryMode mode;
        std::string initialText;
    };

    explicit FakeNameEntry(EntryRule answerRule = EntryRule::Confirm)
        : rule(answerRule) {}

    std::optional<NameEntryAnswer> ask(NameEntryMode mode, std::string_view initialText) override {
        opened.push_back({mode, std::string(initialText)});
        switch (rule) {
        case EntryRule::Confirm:
            return answer;
        case EntryRule::Cancel:
            return std::nullopt;
        case EntryRule::Fail:
            unexpected(mode);
            return std::nullopt;
        }
        return std::nullopt;
    }

    EntryRule rule;
    NameEntryAnswer answer;
    std::vector<Opening> opened;
    // Reports an opening under the Fail rule; without it the program stops.
    std::function<void(NameEntryMode)> onUnexpected;

private:
    void unexpected(NameEntryMode mode) const {
        if (onUnexpected) {
            onUnexpected(mode);
            return;
        }
        std::fprintf(stderr, "unexpected entry dialog, mode %d\n", static_cast<int>(mode));
        std::abort();
    }
};

} // namespace krn::test
