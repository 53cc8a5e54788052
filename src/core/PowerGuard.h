#pragma once

namespace krn {

// Keeps the machine and its display awake while the console watches the furnace: a sleeping PC
// would leave a running firing unwatched. The poll cycle calls keepAwake() on every tick;
// implementations hold one system inhibition and renew it as the platform requires.
class PowerGuard {
public:
    virtual ~PowerGuard() = default;
    virtual void keepAwake() = 0;
    // Gives the inhibition back (console shutdown).
    virtual void release() = 0;
};

} // namespace krn
