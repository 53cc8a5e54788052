#pragma once

#include "console/ConsoleGraph.h"
#include "console/ConsoleModel.h"
#include "console/TextEntry.h"
#include "core/OperatorDialogs.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <string_view>

namespace krn {

// F7 in either console. The recorded curve shows only after the telemetry password, which
// console_parameters.ini keeps; once it was given, each F7 shows or hides the curve until the
// program ends.
class TelemetryViewing {
public:
    static constexpr std::string_view kSection = "KRN TELEMETRY";
    static constexpr std::string_view kKey = "ViewPassword";
    static constexpr std::string_view kDefault = "pWotur354";

    TelemetryViewing(ConsoleModel& model, ConsoleGraph& graph, FurnaceActions& furnace,
                     const FurnaceView& view, TextEntry& entry, OperatorDialogs& dialogs);

    // True when the view was switched: the graph shows its full view, and the consoles re-lay
    // (the zoom buttons go with the view).
    bool keyF7();

private:
    // Asks for the password; the right one unlocks and switches the view on.
    bool showTelemetry();

    ConsoleModel& m_model;
    ConsoleGraph& m_graph;
    FurnaceActions& m_furnace;
    const FurnaceView& m_view;
    TextEntry& m_entry;
    OperatorDialogs& m_dialogs;
};

} // namespace krn
