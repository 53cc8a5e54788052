#pragma once

#include "service/ServiceProcedure.h"

#include <cstdint>
#include <string_view>

namespace krn {

enum class DriveCalibrationState : std::uint8_t { Idle, Calibrating };
std::string_view stateName(DriveCalibrationState state);

// The chamber drive's calibration (operation 16): the controller opens the chamber, then times
// and counts the pulses of a closing and an opening, and stores them in its parameter block.
//
// States and triggers:
//   Idle        --start()-------------------------------> Calibrating  (command 44, step 0)
//   Calibrating --tick: step 0..3-----------------------> Calibrating  (command 45 reads the step)
//   Calibrating --tick: step above 3--------------------> Idle, completed (stop, block read, box)
//   Calibrating --stop()--------------------------------> Idle, aborted (stop)
//   Calibrating --the poll cycle ends the operation-----> Idle, error or aborted
class DriveCalibration final : public ProcedureMachine<DriveCalibrationState> {
public:
    static constexpr std::uint8_t kLastStep = 3;

    DriveCalibration(const ProcedureParts& parts, LogbookRecorder& recorder);

    void operationTick() override;

private:
    void begin() override;
    void abort() override;
    void complete();
    void stopOnFurnace();
};

} // namespace krn
