#pragma once

#include "service/ServiceProcedure.h"

#include <cstdint>
#include <string_view>

namespace krn {

enum class OverheatAdjustmentState : std::uint8_t { Idle, Adjusting };
std::string_view stateName(OverheatAdjustmentState state);

// The overheat protection's adjustment (operation 22): the controller heats the closed chamber
// and sweeps its overheat value down to this furnace's threshold. The value is read back on
// every tick so the office window shows it moving.
//
// States and triggers:
//   Idle      --start()------------------------------> Adjusting (command 74, step 0)
//   Adjusting --tick: step 0..6----------------------> Adjusting (commands 75 and 51)
//   Adjusting --tick: step 7 or more-----------------> Idle, completed (stop, box)
//   Adjusting --stop()-------------------------------> Idle, aborted (stop)
//   Adjusting --the poll cycle ends the operation----> Idle, error or aborted
//
// The step starts from 0: a step left from an earlier procedure must not end this one at once.
class OverheatAdjustment final : public ProcedureMachine<OverheatAdjustmentState> {
public:
    static constexpr std::uint8_t kFinalStep = 7;

    OverheatAdjustment(const ProcedureParts& parts, LogbookRecorder& recorder);

    void operationTick() override;
    // The overheat protection value as last read (byte 31 of the parameter block).
    std::uint8_t overheatValue() const;

private:
    void begin() override;
    void abort() override;
    void complete();
    void logWithName(const TextPair& what);
};

} // namespace krn
