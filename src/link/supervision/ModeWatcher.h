#pragma once

namespace krn {

// Reacts to the furnace's mode once per entry (error, finish, night, stand-by, a program started
// on the furnace's panel). The poll cycle calls it on every answered tick, after it asked for the
// next status reads and before it hands the tick to the followed operation.
class ModeWatcher {
public:
    virtual ~ModeWatcher() = default;
    virtual void reactToMode() = 0;
};

} // namespace krn
