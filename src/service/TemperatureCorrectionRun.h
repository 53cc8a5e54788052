#pragma once

#include "programs/ProgParam.h"
#include "service/ServiceProcedure.h"

#include <cstdint>
#include <string_view>

namespace krn {

// Seconds left of the correction run's 600 s hold after `zoneTime` seconds of it, not below 0.
constexpr std::uint16_t holdSecondsLeft(std::uint16_t zoneTime) {
    constexpr std::uint16_t kHoldSeconds = 600;
    return zoneTime >= kHoldSeconds ? 0 : static_cast<std::uint16_t>(kHoldSeconds - zoneTime);
}

enum class CorrectionRunState : std::uint8_t { Idle, Heating, Holding, Cooling, Stopping };
std::string_view stateName(CorrectionRunState state);

// The test firing of the temperature correction (operation 1): a fixed program heats the empty
// chamber to 960 °C and holds it ten minutes, so the technician can compare a reference with the
// furnace's reading and shift the scale. The program goes to the controller once, beside the
// selected layer, which stays as it is; the run is never taken for a program started on the
// furnace's panel: after a stop it is followed until the furnace has left the program mode, since
// a mode read answered before the stop still says 32.
//
// States and triggers:
//   Idle    --start()----------------------------> Heating (command 62 with the fixed program)
//   Heating --tick: zone 12----------------------> Holding (the hold's time left is shown)
//   Holding --tick: a later zone-----------------> Cooling
//   any running --stop()-------------------------> Stopping, aborted (stop)
//   Stopping --tick: the furnace left mode 32-----> Idle (the operation is no longer followed)
//   Stopping --the poll cycle ends the operation--> Idle
//   any running --the furnace finishes-----------> Idle, completed (the poll cycle's finish)
//   any running --the poll cycle ends it else----> Idle, error or aborted
class TemperatureCorrectionRun final : public ProcedureMachine<CorrectionRunState> {
public:
    static constexpr std::uint8_t kHoldZone = 12;

    TemperatureCorrectionRun(const ProcedureParts& parts, LogbookRecorder& recorder);

    void operationTick() override;
    void operationLeft(ServiceOp next) override;
    // Heating, holding or cooling; a stopped run waiting for the furnace is not.
    bool running() const override;
    // Seconds left of the hold while it runs; 0 outside it.
    std::uint16_t holdSecondsLeft() const;

    // The fixed test program: pre-drying, drying and pre-heating at 700 °C without hold, table at
    // 100 %, heating to 960 °C at 140 °C/min, a 600 s hold, cooling to 850 °C, opening at
    // 849 °C for 1 minute, no vacuum.
    static ProgParam testProgram();

private:
    void begin() override;
    void stopped() override;
    void abort() override;
    void awaitStop();
    std::uint8_t progressStep() const override { return status().zone; }
};

} // namespace krn
