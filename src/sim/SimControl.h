#pragma once

#include "sim/FurnaceSimulator.h"

#include <string>
#include <string_view>

namespace krn::sim {

// The trainer's commands, one a line, applied to a running simulator: random and named faults
// on and off, errors, the cable, the panel's start key, and a look at the state and the stored
// library, the panel's pause key and the vacuum system's faults.
class SimControl {
public:
    explicit SimControl(FurnaceSimulator& simulator)
        : m_sim(simulator) {}

    // Carries out one line and returns the answer to show.
    std::string execute(std::string_view line);
    bool quitRequested() const { return m_quit; }

private:
    std::string status() const;
    std::string library() const;
    std::string setFault(std::string_view name, std::string_view value);
    std::string unplug(std::string_view seconds);
    std::string panelStart(std::string_view number);
    std::string panelPause(std::string_view text);

    FurnaceSimulator& m_sim;
    bool m_quit = false;
};

} // namespace krn::sim
