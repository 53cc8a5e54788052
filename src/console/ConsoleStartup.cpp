#include "console/ConsoleStartup.h"

#include "console/ConsoleSettings.h"
#include "core/DataFolders.h"
#include "core/texts/ConsoleTexts.h"

namespace krn {

PreviousLogin startWelcome(ConsoleModel& model) {
    createFolder(model.paths.users);
    model.catalogue.setLanguageIndex(settings::readLastLanguage(model.consoleParameters));
    const std::string unknown = model.catalogue.str(texts::console::unknown);
    return {model.consoleParameters.readString(settings::lastUserSection, settings::lastUserKey,
                                               unknown),
            model.consoleParameters.readString(settings::lastUserSection, settings::lastEnterKey,
                                               unknown)};
}

void startConsole(ConsoleModel& model) {
    createFolder(model.paths.logs);
    model.pairedSerialNumber = settings::readPairedSerialNumber(model.consoleParameters);
}

} // namespace krn
