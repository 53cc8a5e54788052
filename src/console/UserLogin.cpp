#include "console/UserLogin.h"

#include "console/ConsoleModel.h"

namespace krn {

bool programSettingsEnabled(const ConsoleModel& model) {
    return model.login.has_value();
}

} // namespace krn
