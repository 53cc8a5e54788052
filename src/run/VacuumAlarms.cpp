/*
 * Reads the link's furnace status on each check and, unless the run already holds an alarm, opens
 * at most one: a vacuum-system fault takes precedence over a low level. Each message is logged,
 * then shown in a modal warning box. A Yes to an abort question aborts the program, logs it and
 * sends at once through the optional notifier.
 */
#include "run/VacuumAlarms.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/RunTexts.h"

namespace krn {

namespace tx = texts::run;

VacuumAlarms::VacuumAlarms(const VacuumAlarmParts& parts)
    : m_parts(parts) {}

void VacuumAlarms::check() {
    // Once either alarm has opened, every later check returns here.
    if (m_parts.run.alarmShown)
        return;
    const FurnaceStatus& status = m_parts.link.status();
    if (status.vacuumFault()) {
        m_parts.run.alarmShown = true;
        vacuumSystemFault(status.vacuum);
    } else if (status.lowVacuum()) {
        m_parts.run.alarmShown = true;
        lowVacuumLevel();
    }
}

void VacuumAlarms::vacuumSystemFault(std::uint8_t vacuum) {
    // At 90 % or more the operator gets only a notice with Ok; at 89 % or below the operator is
    // asked whether to abort.
    if (vacuum > kMaxModeVacuum)
        alarm(tx::kLowVacuumNotice, DialogButtons::Ok, DialogAnswer::Ok);
    else
        abortAsked(tx::kVacuumSystemQuestion);
}

void VacuumAlarms::lowVacuumLevel() {
    if (abortAsked(tx::kLowLevelQuestion))
        return;
    // Read after the box: the furnace may have paused or gone on while the operator thought.
    // With no link open the request would wait and reach a furnace connected later.
    if (m_parts.link.status().paused == 0 || !m_parts.link.isOpen())
        return;
    // Reached after a No, with the furnace reporting a pause over an open link.
    m_parts.link.raise(Request::Pause);
    sendRaised();
}

bool VacuumAlarms::abortAsked(const TextPair& question) {
    if (alarm(question, DialogButtons::YesNo, DialogAnswer::No) != DialogAnswer::Yes)
        return false;
    m_parts.runControl.AbortProgramm();
    m_parts.log.add(text(tx::kAbortProgram));
    sendRaised();
    return true;
}

DialogAnswer VacuumAlarms::alarm(const TextPair& message, DialogButtons buttons,
                                 DialogAnswer defaultAnswer) {
    m_parts.log.add(" " + text(message));
    return m_parts.dialogs.show({text(texts::link::kAttention), text(message), DialogIcon::Warning,
                                 buttons, defaultAnswer});
}

void VacuumAlarms::sendRaised() {
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
}

} // namespace krn
