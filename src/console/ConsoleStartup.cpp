/*
 * Does the settings work that comes before the welcome window and the standard console: it creates
 * their folders and loads the language, the last login and the pairing from the console
 * parameters.
 */
#include "console/ConsoleStartup.h"

#include "console/ConsoleSettings.h"
#include "core/DataFolders.h"
#include "core/texts/ConsoleTexts.h"

namespace krn {

PreviousLogin readLastLogin(const ConsoleModel& model) {
    // The fallback text is taken in the catalogue's current language, which is why startWelcome
    // sets the language before it reads the login.
    const std::string unknown = model.catalogue.str(texts::console::kUnknown);
    return {model.consoleParameters.readString(settings::kLastUserSection, settings::kLastUserKey,
                                               unknown),
            model.consoleParameters.readString(settings::kLastUserSection, settings::kLastEnterKey,
                                               unknown)};
}

PreviousLogin startWelcome(ConsoleModel& model) {
    createFolder(model.paths.users);
    model.catalogue.setLanguageIndex(settings::readLastLanguage(model.consoleParameters));
    return readLastLogin(model);
}

void startConsole(ConsoleModel& model) {
    createFolder(model.paths.logs);
    model.pairedSerialNumber = settings::readPairedSerialNumber(model.consoleParameters);
}

} // namespace krn
