#pragma once

#include "service/ServiceProcedure.h"

#include <cstdint>
#include <string_view>

namespace krn {

enum class HeaterFiringState : std::uint8_t { Idle, Firing, Fired };
std::string_view stateName(HeaterFiringState state);

// The first firing of a new heater (operation 37), about five hours on the controller. The
// console follows it until the operator closes its dialog; the firing counts as completed once
// the furnace reports step 10, and the chime sounds on the odd seconds of step 11.
//
// States and triggers:
//   Idle   --start()--------------------------------> Firing (command 86, step 0)
//   Firing --tick: step 0..9------------------------> Firing (command 75 reads step and time)
//   Firing --tick: step 10 or more------------------> Fired
//   Fired  --tick: step 11, odd seconds-------------> Fired (chime)
//   Firing --close(), the operator confirms---------> Idle, aborted (stop)
//   Firing --close(), the operator declines---------> Firing
//   Fired  --close()--------------------------------> Idle, completed (stop)
//   any running --the poll cycle ends the operation-> Idle, error or aborted
//
// The step starts from 0: a step left from an earlier procedure must not show it fired.
class HeaterFiring final : public ProcedureMachine<HeaterFiringState> {
public:
    static constexpr std::uint8_t kFiredStep = 10;
    static constexpr std::uint8_t kChimeStep = 11;

    HeaterFiring(const ProcedureParts& parts, LogbookRecorder& recorder);

    void operationTick() override;
    // The dialog's close (Esc or its close button). Before the firing is done the operator is
    // asked first, No being the default: one stray key must not end five hours. False when
    // the firing goes on.
    bool close();

private:
    void begin() override;
    void abort() override;
    LogbookResult stopResult() const override;
};

} // namespace krn
