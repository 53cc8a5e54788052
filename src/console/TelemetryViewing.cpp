/*
 * Handles F7 on the graph. Until the run has the telemetry view unlocked, F7 asks for a password
 * and compares it with the one in the console parameters. Once the view is unlocked, each F7
 * toggles the telemetry curve without asking again. After either change the graph is redrawn in
 * full view.
 */
#include "console/TelemetryViewing.h"

#include "core/SecretText.h"
#include "core/texts/LinkTexts.h"
#include "core/texts/WelcomeTexts.h"

namespace krn {

TelemetryViewing::TelemetryViewing(ConsoleModel& model, ConsoleGraph& graph,
                                   FurnaceActions& furnace, const FurnaceView& view,
                                   TextEntry& entry, OperatorDialogs& dialogs)
    : m_model(model)
    , m_graph(graph)
    , m_furnace(furnace)
    , m_view(view)
    , m_entry(entry)
    , m_dialogs(dialogs) {}

bool TelemetryViewing::keyF7() {
    if (!m_view.run().telemetryUnlocked)
        return showTelemetry();
    m_model.graph.telemetryView = !m_model.graph.telemetryView;
    m_graph.showFullView();
    return true;
}

bool TelemetryViewing::showTelemetry() {
    const auto entered = m_entry.ask(EntryMode::TelemetryPassword);
    // A cancelled entry changes nothing.
    if (!entered)
        return false;
    const std::string stored = m_model.consoleParameters.readString(kSection, kKey, kDefault);
    // A key left empty hides the curve rather than showing it to anyone.
    if (stored.empty() || !sameSecret(stored, *entered)) {
        m_dialogs.show({m_model.catalogue.str(texts::link::kAttention),
                        m_model.catalogue.str(texts::welcome::kIncorrectPassword), DialogIcon::Stop,
                        DialogButtons::Ok, DialogAnswer::Ok});
        return false;
    }
    // The unlock is kept in the run state, which keyF7 reads so that it skips the password next
    // time.
    m_furnace.unlockTelemetryView();
    m_model.graph.telemetryView = true;
    m_graph.showFullView();
    return true;
}

} // namespace krn
