/*
 * Copies each trace line into `lines`, since the view passed in owns nothing.
 */
#pragma once

#include "core/TraceLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace krn::test {

// Keeps the trace's lines.
class FakeTrace final : public TraceLog {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;
};

} // namespace krn::test
