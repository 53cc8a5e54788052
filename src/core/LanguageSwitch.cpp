#include "core/LanguageSwitch.h"

namespace krn {

namespace {

constexpr std::string_view lastUserSection = "KRN LAST USER";
constexpr std::string_view lastLanguageKey = "LastLanguage";
constexpr std::string_view userSection = "KRN USER Parameters";
constexpr std::string_view userLanguageKey = "Language";

} // namespace

bool switchLanguage(MessageCatalogue& catalogue, Language language, IniFile& consoleParameters,
                    IniFile* userParameters) {
    if (catalogue.languageIndex() == language)
        return false;
    catalogue.setLanguageIndex(language);
    const long setting = languageSetting(language);
    consoleParameters.writeInt(lastUserSection, lastLanguageKey, setting);
    if (userParameters != nullptr)
        userParameters->writeInt(userSection, userLanguageKey, setting);
    return true;
}

} // namespace krn
