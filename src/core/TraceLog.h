#pragma once

#include <string_view>

namespace krn {

// The developer's debug trace: one line per event worth following (a state entered and why).
// Never the operator's message log; with no trace given nothing is formatted or written.
class TraceLog {
public:
    virtual ~TraceLog() = default;
    virtual void line(std::string_view text) = 0;
};

} // namespace krn
