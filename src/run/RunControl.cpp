#include "run/RunControl.h"

#include "core/texts/SupervisionTexts.h"

#include <array>

namespace krn {

namespace {

// Reads and progress requests an abort drops; a stale one would only delay the stop.
constexpr std::array<Request, 16> kDroppedOnAbort{
    Request::Status,
    Request::Clock,
    Request::ZoneTime,
    Request::Mode,
    Request::Identify,
    Request::ReadParameters,
    Request::Adc,
    Request::Ambient,
    Request::ReadEconomy,
    Request::ReadSupportTemperature,
    Request::RemainingTime,
    Request::VacuumCalibrationProgress,
    Request::DriveCalibrationProgress,
    Request::AutotestProgress,
    Request::ReperProgress,
    Request::ProcedureProgress,
};

} // namespace

RunControl::RunControl(FurnaceLink& link, RunState& run, ServiceOperation& operation,
                       MessageLog& log, const MessageCatalogue& catalogue)
    : m_link(link)
    , m_run(run)
    , m_operation(operation)
    , m_log(log)
    , m_catalogue(catalogue) {}

void RunControl::PrepareStartProg() {
    m_run.clear(EndSoundPending);
    m_run.controlsLocked = true;
    // The zone reads 0 until the furnace's next status reply.
    m_link.status().zone = 0;
    m_run.shownZone = 0;
    m_run.lastZoneShown = false;
    m_run.programSeen = false;
    m_run.linkLost = false;
    m_run.zoneSecondsFromFurnace = false;
    m_run.furnaceSerial = m_link.status().serialNumber;
    m_run.samples.clear();
    m_run.alarmShown = false;
    m_run.flaskNoticeShown = false;
    m_run.startedHere = true;
    m_log.add(m_catalogue.str(texts::supervision::kLaunchProgram));
}

void RunControl::AbortProgramm() {
    for (Request request : kDroppedOnAbort)
        m_link.withdraw(request);
    m_link.raise(Request::Stop);
    m_run.clear(FiringRun);
    m_run.clear(PressingRun);
    m_run.clear(CyclicRun);
    m_run.recording = false;
    m_operation.set(ServiceOp::None);
    // The mode reads support until the furnace's next mode reply, so the mode just handled is
    // not taken for a new entry meanwhile.
    m_link.status().mode = FurnaceMode::Support;
    m_run.controlsLocked = false;
    // The consoles share one cyclic box; the next start is a single run unless ticked again.
    m_run.cyclicTicked = false;
    m_run.uploadSecondsLeft = 0;
    m_run.telemetryUnlocked = false;
}

} // namespace krn
