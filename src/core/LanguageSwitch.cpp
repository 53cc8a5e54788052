/*
 * Switches the console's language and records the choice as a number in the console parameters
 * and, when a user file is given, in the user's parameters too.
 */
#include "core/LanguageSwitch.h"

namespace krn {

namespace {

constexpr std::string_view kLastUserSection = "KRN LAST USER";
constexpr std::string_view kLastLanguageKey = "LastLanguage";
constexpr std::string_view kUserSection = "KRN USER Parameters";
constexpr std::string_view kUserLanguageKey = "Language";

} // namespace

bool switchLanguage(MessageCatalogue& catalogue, Language language, IniFile& consoleParameters,
                    IniFile* userParameters) {
    // Returning here means an unchanged language writes nothing to either file.
    if (catalogue.languageIndex() == language)
        return false;
    catalogue.setLanguageIndex(language);
    // Russian is stored as 0 and English as 1, the enum's own values.
    const long setting = languageSetting(language);
    consoleParameters.writeInt(kLastUserSection, kLastLanguageKey, setting);
    if (userParameters != nullptr)
        userParameters->writeInt(kUserSection, kUserLanguageKey, setting);
    return true;
}

} // namespace krn
