#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "run/Furnace.h"

namespace krn {

// What the service, office and autotest windows work with: the console's texts and log, the
// furnace with its procedures, and the boxes.
struct ServiceWindowParts {
    ConsoleModel& model;
    Furnace& furnace;
    OperatorDialogs& dialogs;
};

} // namespace krn
