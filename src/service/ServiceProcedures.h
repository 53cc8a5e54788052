#pragma once

#include "core/TraceLog.h"
#include "link/wire/LinkObserver.h"
#include "service/Autotest.h"
#include "service/CalibrationLogbook.h"
#include "service/DriveCalibration.h"
#include "service/HeaterFiring.h"
#include "service/LogbookRecorder.h"
#include "service/OverheatAdjustment.h"
#include "service/ParamsWriteGate.h"
#include "service/ProcedureParts.h"
#include "service/TemperatureCorrectionRun.h"
#include "service/VacuumCalibration.h"

#include <array>
#include <cstdint>
#include <functional>

namespace krn {

// The service procedures of one furnace, each attached to the followed operation it runs under,
// the logbook their ends go to, and the gate of the parameter block the service windows edit.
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
    void replyHandled(const HandledReply& reply);
    // A window or a tool command wrote the parameter block: the logbook gets a "parameters"
    // entry with the block as the furnace has it afterwards.
    void recordParametersWritten();
    // Told of every logbook entry as it is written.
    void setLogbookListener(std::function<void(const LogbookEntry&)> listener) {
        m_logbook.setListener(std::move(listener));
    }
    // Replies on this furnace's link to `command`, for whoever waits for one: all of them, and
    // those whose values were taken (a reply of the wrong length is not).
    std::uint32_t repliesTo(Command command) const { return m_replies[code(command)]; }
    std::uint32_t decodedRepliesTo(Command command) const { return m_decoded[code(command)]; }
    ParamsWriteGate& paramsGate() { return m_paramsGate; }
    // What the procedures work with, for the settings the service windows change beside them.
    const ProcedureParts& parts() const { return m_parts; }
    void setTrace(TraceLog* trace);
    void setObserver(ProcedureObserver* observer);

private:
    std::array<ServiceProcedure*, 6> all();

    ProcedureParts m_parts;
    FurnaceLink& m_link;
    const Clock& m_clock;
    std::array<std::uint32_t, 256> m_replies{};
    std::array<std::uint32_t, 256> m_decoded{};
    ParamsWriteGate m_paramsGate;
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
