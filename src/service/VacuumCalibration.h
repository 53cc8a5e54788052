#pragma once

#include "service/ServiceProcedure.h"

#include <cstdint>
#include <string_view>

namespace krn {

enum class VacuumCalibrationState : std::uint8_t { Idle, Calibrating, Measured };
std::string_view stateName(VacuumCalibrationState state);

// The vacuum sensor's calibration (operation 21): the controller pumps the sealed chamber down,
// measures the sensor's offset and vents again. It needs a vented chamber to begin with.
//
// States and triggers:
//   Idle        --start(), vacuum below 3 %-------------> Calibrating (command 42, step 0)
//   Idle        --start(), vacuum 3 % or more-----------> Idle (box "Дождитесь сброса вакуума!")
//   Calibrating --tick: step 0..2-----------------------> Calibrating (command 43 reads the step)
//   Calibrating --tick: step above 2--------------------> Measured (the coefficient may be edited)
//   Measured    --tick: step 3..4-----------------------> Measured (command 43)
//   any running --tick: step above 4--------------------> Idle, completed
//   any running --stop()--------------------------------> Idle, aborted (stop; a box while the
//                                                          chamber still holds vacuum)
//   any running --the poll cycle ends the operation-----> Idle, error or aborted
class VacuumCalibration final : public ProcedureMachine<VacuumCalibrationState> {
public:
    static constexpr std::uint8_t kVentedBelow = 3; // %
    static constexpr std::uint8_t kMeasuredAfter = 2;
    static constexpr std::uint8_t kLastStep = 4;

    VacuumCalibration(const ProcedureParts& parts, LogbookRecorder& recorder);

    void operationTick() override;
    // The vacuum coefficient may be edited: the sensor was measured in this console's session.
    bool coefficientEditable() const { return m_coefficientEditable; }

private:
    bool mayStart() override;
    void begin() override;
    void abort() override;
    void complete();
    bool chamberHoldsVacuum() const { return status().vacuum >= kVentedBelow; }

    bool m_coefficientEditable = false;
};

} // namespace krn
