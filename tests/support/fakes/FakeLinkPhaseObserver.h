#pragma once

#include "link/wire/LinkPhase.h"

#include <string_view>
#include <vector>

namespace krn::test {

// Keeps the link's phases as they are entered.
class FakeLinkPhaseObserver final : public LinkPhaseObserver {
public:
    void phaseEntered(LinkPhase from, LinkPhase to, std::string_view) override {
        if (entered.empty())
            entered.push_back(from);
        entered.push_back(to);
    }

    std::vector<LinkPhase> entered; // the first phase left, then each one entered
};

} // namespace krn::test
