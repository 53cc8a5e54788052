#pragma once

#include <string>

namespace krn {

// Switching the computer off, which the console asks for when the operator leaves the furnace in
// night mode. The system may refuse (no right to, another session, ...); the console then runs on.
class SystemPower {
public:
    struct Answer {
        bool accepted = false;
        std::string refusal; // the system's reason when not accepted
    };

    virtual ~SystemPower() = default;
    virtual Answer powerOff() = 0;
};

} // namespace krn
