/*
 * Builds the welcome window's texts from the console model. userListRows takes the sorted user
 * folders, reads each user's LastEnter from their own settings file and shortens it to 100
 * characters. welcomeUserLabels fills the previous-user card from login.previous and the
 * current-user card from the logged-in user, or shows the no-user prompts when nobody is logged
 * in.
 */
#include "console/WelcomeView.h"

#include "console/ConsoleSettings.h"
#include "console/UserNames.h"
#include "core/DataFolders.h"
#include "core/TextEncoding.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/WelcomeTexts.h"
#include "programs/IniProgramSettings.h"

namespace krn {

namespace {

namespace wt = texts::welcome;

constexpr std::size_t kLastEnterCharacters = 100;

std::string firstCharacters(const std::string& utf8, std::size_t count) {
    std::size_t end = 0;
    // This stops after `count` characters or at the end of the text, so a 40-character value is
    // kept whole and a 120-character one is cut after its hundredth character.
    for (std::size_t characters = 0; characters < count && end < utf8.size(); ++characters)
        encoding::decodeUtf8(utf8, end);
    return utf8.substr(0, end);
}

} // namespace

std::vector<UserListRow> userListRows(const ConsoleModel& model) {
    const MessageCatalogue& catalogue = model.catalogue;
    const std::string unknown = catalogue.str(texts::console::kUnknown);
    std::vector<UserListRow> rows;
    for (std::string& name : listUsers(model.paths.users)) {
        // The settings file is opened again for each user on every call.
        const IniFile settings(model.paths.users / pathFromUtf8(name) /
                               IniProgramSettings::kSettingsFileName);
        const std::string lastEnter =
            settings.readString(IniProgramSettings::kSection, settings::kLastEnterKey, unknown);
        rows.push_back({std::move(name), catalogue.str(wt::kLastEntered) +
                                             firstCharacters(lastEnter, kLastEnterCharacters)});
    }
    return rows;
}

WelcomeUserLabels welcomeUserLabels(const ConsoleModel& model) {
    const MessageCatalogue& catalogue = model.catalogue;
    const LoginState& login = model.login;
    // Before any login, previousName is empty and previousLine is only the "entered" label with no
    // time after it.
    WelcomeUserLabels labels{login.previous.user,
                             catalogue.str(wt::kEntered) + login.previous.enteredAt,
                             catalogue.str(wt::kNoActiveUser), catalogue.str(wt::kSelectUser)};
    // The defaults set above, the no-active-user text and the select-user hint, stay only when
    // nobody is logged in.
    if (login.user) {
        labels.currentName = login.user->name;
        labels.currentLine = catalogue.str(wt::kEntered) + login.user->enteredAt;
    }
    return labels;
}

} // namespace krn
