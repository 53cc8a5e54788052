#pragma once

#include "link/wire/ReplyDecoder.h"
#include "programs/ProgParam.h"
#include "run/SecondCycleHooks.h"
#include "run/TelemetrySamples.h"
#include "run/ZoneTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace krn {

// Bits of `runFlags`.
enum RunFlag : std::uint8_t {
    FiringRun = 0x04,       // a firing program runs
    PressingRun = 0x20,     // a pressing program runs
    CyclicRun = 0x40,       // the firing program repeats
    EndSoundPending = 0x80, // the end-of-program sound waits for the chamber to cool
};

// The console's side of a program run on one furnace.
struct RunState {
    std::uint8_t runFlags = 0;
    bool recording = false;        // the measured curve is being recorded
    std::uint8_t shownZone = 0;    // the zone last shown and logged
    std::uint16_t zoneSeconds = 0; // seconds in the shown zone, paused time left out
    std::string zoneText;          // the shown zone's text
    // The run's last zone was shown: no further zone of this run is.
    bool lastZoneShown = false;
    // The furnace was seen running this run's program (mode 32).
    bool programSeen = false;
    // The link went away during the run; the next status reply picks the run up again.
    bool linkLost = false;
    // The zone shown next after a lost link starts from the furnace's own seconds in it.
    bool zoneSecondsFromFurnace = false;
    // The furnace the run was started on (0: not identified).
    std::uint32_t furnaceSerial = 0;
    // Per zone slot: the seconds spent less the seconds planned; the graph follows them.
    std::array<std::int16_t, 9> zoneDelta{};
    TelemetrySamples samples; // the recorded curve of this run
    // The names and layer the curve was recorded of, kept with it after the lists move on.
    RunNames recordedNames;
    ProgParam recordedLayer;
    QuickTableState quickTable;  // the quick console's stages ticked and selected
    bool alarmShown = false;     // a vacuum alarm was shown in this run
    std::uint8_t cyclesLeft = 0; // cyclic firing: runs still to go
    // The cyclic box of both consoles: the next firing start asks how many runs.
    bool cyclicTicked = false;
    // The telemetry password was given: the recorded curve may be shown until the program ends.
    bool telemetryUnlocked = false;
    std::uint32_t uploadSecondsLeft = 0; // the telemetry upload's countdown; 0 = stopped
    std::uint32_t uploadTickSeconds = 0; // the upload's own step, counted while it runs
    bool endSoundPlaying = false;        // the end-of-program sound loops
    std::uint8_t endSoundSeconds = 0;    // how long it has looped
    std::uint16_t idleSeconds = 0;       // since the operator last did something at a console
    // The editor, the file commands and the manual buttons are locked while a program runs.
    bool controlsLocked = false;
    // A program was prepared on this console since it started: a program started on the
    // furnace's own panel is then no longer adopted.
    bool startedHere = false;
    // A start is raised and its command not yet sent: replies until then are of the run before.
    bool startAwaited = false;
    // The pressing run's notice at its pressing zone was given.
    bool flaskNoticeShown = false;
    // The furnace's stand-by was entered and has not ended: the consoles show it.
    bool standbyShown = false;

    constexpr bool has(RunFlag flag) const { return (runFlags & flag) != 0; }
    constexpr void set(RunFlag flag) { runFlags = static_cast<std::uint8_t>(runFlags | flag); }
    constexpr void clear(RunFlag flag) { runFlags = static_cast<std::uint8_t>(runFlags & ~flag); }
};

// A firing or pressing program runs: the consoles refuse to close and lock the library.
constexpr bool programRuns(const RunState& run) {
    return run.has(FiringRun) || run.has(PressingRun);
}

// The kind of program running, as the reply decoder needs it for the hold zones.
constexpr RunKind runKind(const RunState& run) {
    if (run.has(FiringRun))
        return RunKind::Firing;
    if (run.has(PressingRun))
        return RunKind::Pressing;
    return RunKind::None;
}

} // namespace krn
