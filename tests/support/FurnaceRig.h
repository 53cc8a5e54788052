#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/VirtualTime.h"
#include "link/wire/LinkPump.h"
#include "programs/ProgramLibrary.h"
#include "run/Furnace.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeFurnacePorts.h"
#include "support/fakes/FakeLinkPhaseObserver.h"
#include "support/fakes/FakeModeWindows.h"
#include "support/fakes/FakePortDialog.h"
#include "support/fakes/FakePowerGuard.h"
#include "support/fakes/FakeReport.h"
#include "support/fakes/FakeRunConsole.h"
#include "support/fakes/FakeSound.h"
#include "support/fakes/FakeTimer.h"
#include "support/fakes/FakeTrace.h"
#include "support/fakes/FurnaceEnd.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace krn::test {

using std::chrono::milliseconds;

// The real Furnace with its link driven by a LinkPump over the machine's ports, in virtual
// time: the timers fire as the clock reaches them, the controllers in `livingFurnaces` age with
// the same clock, and what the open one sends is delivered as soon as it is sent. What stands
// behind the ports is the test's choice: fake controllers or the simulator. The link's phases
// go to `trace` and `phases`.
class FurnaceRig : private VirtualWorld {
public:
    FurnaceRig() {
        ports.pump = &linkPump;
        furnace.setRequestNotifier(&linkPump);
        furnace.setTrace(&trace);
        furnace.setLinkPhaseObserver(&phases);
        linkPump.setRunKindSource([this] { return runKind(furnace.run()); });
        linkPump.setTransportChoice([this](LinkKind kind) { ports.choose(kind); });
        pollTimer.onTimeout = [this] {
            furnace.Timer1Timer();
        };
        searchTimer.onTimeout = [this] {
            furnace.searchTimeout();
        };
        hotplugTimer.onTimeout = [this] {
            furnace.hotplugTimeout();
        };
        secondTimer.onTimeout = [this] {
            furnace.Timer1secTimer();
        };
        holdTimer.onTimeout = [this] {
            linkPump.holdEnded();
        };
        for (VirtualTimer* timer :
             {&pollTimer, &searchTimer, &hotplugTimer, &holdTimer, &secondTimer})
            m_time.add(*timer);
    }
    ~FurnaceRig() override { furnace.setRequestNotifier(nullptr); }
    FurnaceRig(const FurnaceRig&) = delete;
    FurnaceRig& operator=(const FurnaceRig&) = delete;

    // Lets virtual time pass, firing the timers as they come due.
    void runFor(milliseconds span) { m_time.runFor(span); }
    void ticks(int count) { runFor(PollCycle::kInterval * count); }

    // Delivers what the open controller has sent until it falls quiet.
    void settle() { m_time.settle(); }

    FakeClock clock;
    TempFolder logsFolder;
    MessageCatalogue catalogue;
    MessageLog log{clock, logsFolder.path()};
    FakeDialogs dialogs;
    FakeSound sound;
    FakePortDialog portDialog;
    FakePowerGuard power;
    FakeModeWindows windows;
    FakeReport report;
    ProgramLibrary library;
    FakeRunConsole console;
    ProgParam& currentLayer = console.layer;
    VirtualTimer pollTimer{clock, true};
    VirtualTimer searchTimer{clock, false};
    VirtualTimer hotplugTimer{clock, false};
    VirtualTimer holdTimer{clock, false};
    // The one-second cycle; a test starts it when it follows a run.
    VirtualTimer secondTimer{clock, true};
    FakeFurnacePorts ports;
    // Controllers whose time runs with the clock (the simulated ones).
    std::vector<FurnaceEnd*> livingFurnaces;
    FakeTrace trace;
    FakeLinkPhaseObserver phases;
    std::filesystem::path logbookFile = logsFolder.path() / "Service" / "calibration-logbook.jsonl";
    Furnace furnace{{.clock = clock,
                     .catalogue = catalogue,
                     .log = log,
                     .dialogs = dialogs,
                     .sound = sound,
                     .portDialog = portDialog,
                     .power = power,
                     .windows = windows,
                     .report = report,
                     .library = library,
                     .console = console,
                     .nightSound = "tada.wav",
                     .calibrationLogbook = logbookFile},
                    {.sink = ports,
                     .serial = ports,
                     .hid = ports,
                     .closer = ports,
                     .pollTimer = pollTimer,
                     .searchTimer = searchTimer,
                     .hotplugTimer = hotplugTimer}};
    LinkPump linkPump{furnace.link(), ports, holdTimer, log, catalogue, clock};

private:
    // VirtualWorld: the controllers age with the clock; the open one's bytes wait for delivery.
    void elapse(milliseconds step) override { ports.elapse(livingFurnaces, step); }
    bool deliver() override { return ports.deliver(); }

    VirtualTime m_time{clock, *this};
};

} // namespace krn::test
