#pragma once

#include "core/TextPair.h"
#include "link/wire/FurnaceStatus.h"

#include <cstdint>
#include <optional>
#include <string>

// The furnace's own tables as the link and the run name them in boxes and log lines: model
// names, mode names, error texts, and the first status panel's text.
namespace krn {

// What the first status panel shows: nothing yet, the furnace missing, or its model.
enum class FurnacePanel : std::uint8_t { Empty, NoFurnace, Model };

// The model name, or nothing for an unknown model code.
std::optional<TextPair> modelName(std::uint8_t modelCode);
// The mode's name, or the code in decimal for a mode without one.
std::string modeText(FurnaceMode mode, Language language);
// The error text (with its number line) shown for the furnace's error mode.
std::string errorText(std::uint8_t errorNumber, Language language);
// The text of the one-time box about an unknown model code.
std::string unknownModelText(std::uint8_t modelCode, Language language);
// The first status panel's text: the model with its firmware, "Unknown" for a model without a
// name, "No furnace", or nothing before the first answer.
std::optional<std::string> furnacePanelText(FurnacePanel shown, const FurnaceStatus& status,
                                            Language language);

} // namespace krn
