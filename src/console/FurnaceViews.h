#pragma once

#include "core/TextPair.h"
#include "link/wire/FurnaceStatus.h"
#include "link/wire/FurnaceTables.h"

#include <cstdint>
#include <optional>
#include <string>

// The texts and colours the consoles show of the furnace's state, computed from `FurnaceStatus`
// so that both consoles and the tests see the same strings.
namespace krn {

// Colours of the quick console's state lines; window text is the system's colour.
enum class LabelColour : std::uint8_t { WindowText, Red, Green };

// Platform colour values (0x00BBGGRR) of the fixed colours.
inline constexpr std::uint32_t kRedColourValue = 0x000000FF;
inline constexpr std::uint32_t kGreenColourValue = 0x00008000;

// Platform colour values of the consoles' backgrounds.
inline constexpr std::uint32_t kNormalBackground = 16775146;  // 0xFFF7EA
inline constexpr std::uint32_t kStandbyBackground = 0xAAAAAA; // red, green and blue 170

struct PanelText {
    std::string text;
    int width = 0;
};

struct StateLine {
    std::string text;
    LabelColour colour = LabelColour::WindowText;
};

// The background of the standard console, the welcome screen and the quick console: grey while
// the furnace's stand-by is shown, else the working windows' colour.
std::uint32_t consoleBackground(bool standbyShown, std::uint32_t windowColour = kNormalBackground);

// Status bar panels 1 to 4: the model with its firmware (or "No furnace"), the mode, the zone
// and the zone time. Nothing where the reply behind a panel has not come yet.
std::optional<PanelText> furnacePanel(FurnacePanel shown, const FurnaceStatus& status,
                                      Language language);
std::optional<std::string> modePanel(const FurnaceStatus& status, Language language);
std::optional<std::string> zonePanel(const FurnaceStatus& status);
std::optional<std::string> zoneTimePanel(const FurnaceStatus& status);
// Minutes and seconds "m:ss".
std::string minutesSecondsText(std::uint16_t seconds);

// The main console's captions.
std::string temperatureCaption(const FurnaceStatus& status); // "T=512°C"
bool economyOn(std::uint8_t economySetting);
std::string vacuumPrefix(std::uint8_t economySetting); // "*P=" while economy is on, else "P="
std::string economyHint(std::uint8_t economySetting, Language language);
std::string pumpCaption(const FurnaceStatus& status); // prefix, vacuum, "%"
std::optional<std::string> chamberLabel(const FurnaceStatus& status, Language language);
std::string clockTimeText(const FurnaceStatus& status);    // h:mm:ss
std::string clockDateText(const FurnaceStatus& status);    // d.mm.yy
std::string buildDateText(const FurnaceStatus& status);    // d/mm/20yy
std::string serialNumberText(const FurnaceStatus& status); // "SN: 000123"

// A temperature as a gauge position: 1200 °C is full scale.
int temperatureGauge(std::uint16_t temperature);

// The quick console's state lines `lblModeState`, `lblHeaterState`, `lblPumpState`,
// `lblPressState` and `lblChamberState`.
StateLine quickModeLine(const FurnaceStatus& status, Language language);
StateLine quickHeaterLine(const FurnaceStatus& status, Language language);
StateLine quickPumpLine(const FurnaceStatus& status, Language language);
StateLine quickPressLine(const FurnaceStatus& status, Language language);
std::optional<StateLine> quickChamberLine(const FurnaceStatus& status, Language language);
// `pbStandBy`: image 1 while the controller's standby indicator is lit, image 0 otherwise.
std::optional<int> standbyImage(const FurnaceStatus& status);

} // namespace krn
