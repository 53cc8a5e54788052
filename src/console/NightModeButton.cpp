/*
 * Drives the night-mode button in two steps. press() runs the checks and questions and, on a yes,
 * records when the wait began. waitForCommands() is then polled until the furnace's night-mode
 * commands are out or kCommandWait has passed; after that the console shuts down and the computer
 * is asked to switch off. The optional start time is the only state shared by the two calls.
 * LoggedSystemPower answers a power-off with a log line and an acceptance.
 */
#include "console/NightModeButton.h"

#include "console/ConsoleCommands.h"
#include "core/texts/WelcomeTexts.h"

namespace krn {

namespace wt = texts::welcome;

NightModeButton::NightModeButton(ConsoleModel& model, FurnaceActions& actions,
                                 const FurnaceView& furnace, OperatorDialogs& dialogs,
                                 SystemPower& power)
    : m_model(model)
    , m_actions(actions)
    , m_furnace(furnace)
    , m_dialogs(dialogs)
    , m_power(power) {}

bool NightModeButton::press() {
    // A press while the wait is already running does nothing, and so does one that refuseDuringRun
    // turns down.
    if (m_waitStart || refuseDuringRun(m_model, m_furnace.run(), m_dialogs))
        return false;
    // When the furnace's model has night mode and stand-by is already shown, the press brings it
    // out of night mode and asks nothing more.
    if (nightModeAvailable(m_furnace.status().modelCode) && m_furnace.standbyShown()) {
        m_actions.leaveNightMode();
        return false;
    }
    if (!runNightModeCommand(m_model, m_furnace.status(), m_dialogs,
                             [this] { m_actions.enterNightMode(); }))
        return false;
    const MessageCatalogue& catalogue = m_model.catalogue;
    if (m_dialogs.show({catalogue.str(wt::kAttention), catalogue.str(wt::kShutdownConsole),
                        DialogIcon::Question, DialogButtons::YesNo, DialogAnswer::Yes}) !=
        DialogAnswer::Yes)
        return false;
    m_waitStart = m_model.clock.steadyNow();
    return true;
}

bool NightModeButton::waitForCommands() {
    if (!m_waitStart)
        return true;
    if (m_furnace.nightModeUnsent() && m_model.clock.steadyNow() - *m_waitStart < kCommandWait)
        return false;
    // Cleared first, so any later call returns true at once and the shutdown and power-off run
    // only once per confirmed press.
    m_waitStart.reset();
    shutdownConsole(m_model, m_dialogs);
    const SystemPower::Answer answer = m_power.powerOff();
    if (!answer.accepted)
        m_dialogs.show({m_model.catalogue.str(wt::kError),
                        m_model.catalogue.str(wt::kPowerOffRefused) + answer.refusal,
                        DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
    return true;
}

SystemPower::Answer LoggedSystemPower::powerOff() {
    m_model.log.add(m_model.catalogue.text(wt::kLogPowerOffSimulated));
    return {true, {}};
}

} // namespace krn
