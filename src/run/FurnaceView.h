#pragma once

#include "link/wire/FurnaceLink.h"
#include "link/wire/FurnaceStatus.h"
#include "run/RunState.h"

#include <functional>
#include <string>
#include <vector>

namespace krn {

// What the windows read of one furnace: its status, its run, the facts of its link and the
// state of its programming. Reading changes nothing on the furnace.
class FurnaceView {
public:
    virtual ~FurnaceView() = default;

    virtual const FurnaceStatus& status() const = 0;
    // Which furnace the link last found, for the status line's first panel.
    virtual FurnacePanel panel() const = 0;
    virtual const RunState& run() const = 0;
    // A link to the furnace is open.
    virtual bool linkOpen() const = 0;
    // The link is open and the furnace answers its polls.
    virtual bool furnaceAnswers() const = 0;
    // The heater bit the next heater command sends inverted: false until the first one.
    virtual bool heaterArgument() const = 0;
    // A firing or pressing program runs: the consoles refuse to close and lock the library.
    virtual bool programRuns() const = 0;
    // The furnace's stand-by is shown: the consoles paint themselves grey.
    virtual bool standbyShown() const = 0;
    // The close-chamber or the night-mode command of enterNightMode has not gone out yet.
    virtual bool nightModeUnsent() const = 0;

    // "PacketERR=3,99", or "PacketERR=0".
    virtual std::string packetErrorText() const = 0;
    // The standard console's own port list, shown for a manual pick, and its ports.
    virtual bool portListShown() const = 0;
    virtual const std::vector<std::string>& portList() const = 0;
    // The link was lost and is searched for again: the port dialog says so.
    virtual bool reconnecting() const = 0;
    // The serial ports present now.
    virtual std::vector<std::string> serialPorts() const = 0;

    // The send button waits for a running transfer and is locked while a program runs.
    virtual bool sendEnabled() const = 0;
    // Called when the transfer lets the send button go or takes it; none: nobody watches.
    virtual void watchSendEnabled(std::function<void()> watcher) = 0;

protected:
    FurnaceView() = default;
    FurnaceView(const FurnaceView&) = default;
    FurnaceView& operator=(const FurnaceView&) = default;
};

} // namespace krn
