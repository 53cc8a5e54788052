#pragma once

#include "core/TraceLog.h"
#include "link/wire/LinkObserver.h"
#include "service/Autotest.h"
#include "service/CalibrationLogbook.h"
#include "service/DriveCalibration.h"
#include "service/HeaterFiring.h"
#include "service/LogbookRecorder.h"
#include "service/OverheatAdjustment.h"
#include "service/ProcedureParts.h"
#include "service/TemperatureCorrectionRun.h"
#include "service/VacuumCalibration.h"

#include <array>

namespace krn {

// The service procedures of one furnace, each attached to the followed operation it runs under,
// and the logbook their ends go to.
class ServiceProcedures {
public:
    explicit ServiceProcedures(const ProcedureParts& parts);

    TemperatureCorrectionRun& correctionRun() { return m_correctionRun; }
    Autotest& autotest() { return m_autotest; }
    DriveCalibration& driveCalibration() { return m_driveCalibration; }
    VacuumCalibration& vacuumCalibration() { return m_vacuumCalibration; }
    OverheatAdjustment& overheatAdjustment() { return m_overheatAdjustment; }
    HeaterFiring& heaterFiring() { return m_heaterFiring; }
    const LogbookRecorder& recorder() const { return m_recorder; }

    // Every answered poll tick, whatever operation is followed.
    void tick() { m_recorder.tick(); }
    void replyHandled(const HandledReply& reply) { m_recorder.replyHandled(reply); }
    void setTrace(TraceLog* trace);
    void setObserver(ProcedureObserver* observer);

private:
    std::array<ServiceProcedure*, 6> all();

    CalibrationLogbook m_logbook;
    LogbookRecorder m_recorder;
    TemperatureCorrectionRun m_correctionRun;
    Autotest m_autotest;
    DriveCalibration m_driveCalibration;
    VacuumCalibration m_vacuumCalibration;
    OverheatAdjustment m_overheatAdjustment;
    HeaterFiring m_heaterFiring;
};

} // namespace krn
