#pragma once

namespace krn {

// Who takes part in every answered poll tick besides the link: the office window's reads and the
// followed service operation.
class PollTickHandOver {
public:
    virtual ~PollTickHandOver() = default;
    // Raises the reads of the tick beyond the status reads, before the tick's first command goes
    // out.
    virtual void raiseTickReads() = 0;
    // Hands the tick to the operation followed now.
    virtual void handOverTick() = 0;
};

} // namespace krn
