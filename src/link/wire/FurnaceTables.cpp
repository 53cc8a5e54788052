/*
 * Turns the furnace's codes into the console's texts by searching fixed text tables: model and
 * mode names by their code and error texts by index, each in the language asked for. Unknown codes
 * fall back to their number or to a generic text, and furnacePanelText joins a model name with the
 * firmware version taken from the status.
 */
#include "link/wire/FurnaceTables.h"

#include "core/texts/LinkTexts.h"

#include <algorithm>

namespace krn {

namespace tx = texts::link;

namespace {

std::string str(const TextPair& pair, Language language) {
    return std::string(pair.in(language));
}

// " v: 1.05": the minor number has two digits at least.
std::string firmwareText(const FurnaceStatus& status) {
    const std::string minor = std::to_string(status.firmwareMinor);
    // Pads only a one-digit minor number: minor 5 gives "05", while minor 123 stays "123".
    return " v: " + std::to_string(status.firmwareMajor) + "." +
           std::string(minor.size() < 2 ? 1 : 0, '0') + minor;
}

} // namespace

std::optional<TextPair> modelName(std::uint8_t modelCode) {
    const auto* found = std::find_if(tx::kModelNames.begin(), tx::kModelNames.end(),
                                     [&](const tx::ModelName& m) { return m.code == modelCode; });
    if (found == tx::kModelNames.end())
        return std::nullopt;
    return found->name;
}

std::string modeText(FurnaceMode mode, Language language) {
    const auto* found = std::find_if(tx::kModeNames.begin(), tx::kModeNames.end(),
                                     [&](const tx::ModeName& m) { return m.code == code(mode); });
    if (found == tx::kModeNames.end())
        return std::to_string(code(mode));
    return str(found->name, language);
}

std::string errorText(std::uint8_t errorNumber, Language language) {
    // Error numbers index the table directly; a number at or past its end gets a "#N" line
    // followed by the generic error text.
    if (errorNumber < tx::kFurnaceErrors.size())
        return str(tx::kFurnaceErrors[errorNumber], language);
    return "#" + std::to_string(errorNumber) + "\n" + str(tx::kOtherFurnaceError, language);
}

std::string unknownModelText(std::uint8_t modelCode, Language language) {
    return str(tx::kUnknownModel, language) + std::to_string(modelCode) + ").";
}

std::optional<std::string> furnacePanelText(FurnacePanel shown, const FurnaceStatus& status,
                                            Language language) {
    switch (shown) {
    case FurnacePanel::NoFurnace:
        return str(tx::kNoFurnace, language);
    case FurnacePanel::Model:
        // A known model is shown with its firmware; an unknown code gets the fixed unknown-model
        // panel text rather than its number.
        if (const auto name = modelName(status.modelCode))
            return str(*name, language) + firmwareText(status);
        return str(tx::kUnknownModelPanel, language);
    case FurnacePanel::Empty:
        break;
    }
    return std::nullopt;
}

} // namespace krn
