/*
 * Turns a furnace status into status bar panel texts, main console captions and coloured state
 * lines for the quick console. Each function reads a FurnaceStatus, and a language where there is
 * text to translate. It returns a string, or nothing while the flag for the reply behind that
 * value is still unset. The widths and colours chosen here are left to the windows to apply.
 */
#include "console/FurnaceViews.h"

#include "core/texts/LinkTexts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace krn {

namespace tx = texts::link;

namespace {

// Status bar panel widths: a model whose name modelName knows gets the widest panel, while an
// unknown model code and the no-furnace text get narrower ones.
constexpr int kNownModelWidth = 100;
constexpr int kUnknownModelWidth = 60;
constexpr int kNoFurnaceWidth = 70;
constexpr int kGaugeFullScale = 1200;

template <typename... Args> std::string format(const char* pattern, Args... args) {
    std::array<char, 64> buffer{};
    // A negative snprintf result, which means an encoding error, gives an empty string.
    const int n = std::snprintf(buffer.data(), buffer.size(), pattern, args...);
    return std::string(buffer.data(), static_cast<std::size_t>(std::max(n, 0)));
}

std::string str(const TextPair& pair, Language language) {
    return std::string(pair.in(language));
}

// A switch that is on shows in red; one that is off shows in the window's text colour.
StateLine switchLine(const TextPair& caption, bool on, Language language) {
    return {str(caption, language) + str(on ? tx::kSwitchedOn : tx::kSwitchedOff, language),
            on ? LabelColour::Red : LabelColour::WindowText};
}

} // namespace

std::uint32_t consoleBackground(bool standbyShown, std::uint32_t windowColour) {
    return standbyShown ? kStandbyBackground : windowColour;
}

std::optional<PanelText> furnacePanel(FurnacePanel shown, const FurnaceStatus& status,
                                      Language language) {
    auto text = furnacePanelText(shown, status, language);
    if (!text)
        return std::nullopt;
    // NoFurnace comes first. Otherwise the width depends on whether modelName knows the status's
    // model code.
    const int width = shown == FurnacePanel::NoFurnace          ? kNoFurnaceWidth
                      : modelName(status.modelCode).has_value() ? kNownModelWidth
                                                                : kUnknownModelWidth;
    return PanelText{std::move(*text), width};
}

std::optional<std::string> modePanel(const FurnaceStatus& status, Language language) {
    if (!status.modeReceived)
        return std::nullopt;
    return modeText(status.mode, language);
}

std::optional<std::string> zonePanel(const FurnaceStatus& status) {
    if (!status.statusReceived)
        return std::nullopt;
    return std::to_string(status.zone);
}

std::optional<std::string> zoneTimePanel(const FurnaceStatus& status) {
    if (!status.zoneTimeReceived)
        return std::nullopt;
    return minutesSecondsText(status.zoneTime);
}

std::string minutesSecondsText(std::uint16_t seconds) {
    // Uses integer division and remainder: 125 seconds give "2:05".
    return format("%u:%02u", seconds / 60u, seconds % 60u);
}

std::string temperatureCaption(const FurnaceStatus& status) {
    return format("T=%i°C", static_cast<int>(status.displayTemperature));
}

bool economyOn(std::uint8_t economySetting) {
    // Economy is on only for settings 90 to 95 inclusive; 89 and 96 both read as off.
    return economySetting >= 90 && economySetting <= 95;
}

std::string vacuumPrefix(std::uint8_t economySetting) {
    return economyOn(economySetting) ? "*P=" : "P=";
}

std::string economyHint(std::uint8_t economySetting, Language language) {
    return str(economyOn(economySetting) ? tx::kEconomyOn : tx::kEconomyOff, language);
}

std::string pumpCaption(const FurnaceStatus& status) {
    return vacuumPrefix(status.economySetting) + std::to_string(status.vacuum) + "%";
}

std::optional<std::string> chamberLabel(const FurnaceStatus& status, Language language) {
    // A state past the end of the label table gives nothing, instead of reading beyond the table.
    const std::uint8_t state = status.chamber();
    if (state >= tx::kChamberStates.size())
        return std::nullopt;
    return str(tx::kChamberStates[state], language);
}

std::string clockTimeText(const FurnaceStatus& status) {
    return format("%u:%02u:%02u", status.clock.hours, status.clock.minutes, status.clock.seconds);
}

std::string clockDateText(const FurnaceStatus& status) {
    return format("%u.%02u.%02u", status.clock.day, status.clock.month, status.clock.year);
}

std::string buildDateText(const FurnaceStatus& status) {
    // Only the build year's last two digits are printed after a fixed "20", so 2024 and 24 both
    // end in "2024", and 5 ends in "2005".
    return format("%u/%02u/20%02u", status.buildDay, status.buildMonth, status.buildYear % 100u);
}

std::string serialNumberText(const FurnaceStatus& status) {
    // The serial number is zero-padded to six digits: 123 shows as "SN: 000123".
    return format("SN: %06lu", static_cast<unsigned long>(status.serialNumber));
}

int temperatureGauge(std::uint16_t temperature) {
    // The temperature is promoted to int before the multiplication, so 1200 gives 100 and 600
    // gives 50. 1300 works out to 108 and is capped at 100.
    return std::clamp(temperature * 100 / kGaugeFullScale, 0, 100);
}

StateLine quickModeLine(const FurnaceStatus& status, Language language) {
    // A nonzero pause replaces the mode text and turns the line red.
    if (status.paused != 0)
        return {str(tx::kModeCaption, language) + str(tx::kPaused, language), LabelColour::Red};
    return {str(tx::kModeCaption, language) + modeText(status.mode, language),
            LabelColour::WindowText};
}

StateLine quickHeaterLine(const FurnaceStatus& status, Language language) {
    return switchLine(tx::kHeaterCaption, status.heaterOn(), language);
}

StateLine quickPumpLine(const FurnaceStatus& status, Language language) {
    return switchLine(tx::kPumpCaption, status.pumpOn(), language);
}

StateLine quickPressLine(const FurnaceStatus& status, Language language) {
    return switchLine(tx::kPressCaption, status.pressOn(), language);
}

std::optional<StateLine> quickChamberLine(const FurnaceStatus& status, Language language) {
    const std::uint8_t state = status.chamber();
    if (state >= tx::kChamberStateLines.size())
        return std::nullopt;
    // State 0 is green, states 1 and 2 are red, and higher states within the table use the window
    // text colour.
    const LabelColour colour = state == 0   ? LabelColour::Green
                               : state <= 2 ? LabelColour::Red
                                            : LabelColour::WindowText;
    return StateLine{str(tx::kChamberStateLines[state], language), colour};
}

std::optional<int> standbyImage(const FurnaceStatus& status) {
    if (!status.standbyLampReceived)
        return std::nullopt;
    return status.standbyLamp ? 1 : 0;
}

} // namespace krn
