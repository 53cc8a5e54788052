/*
 * Builds what the console's panels and quick status lines show from a decoded FurnaceStatus: texts
 * in the chosen language, label colours and panel widths. A panel tied to one reply returns
 * nothing until that reply's received flag is set, so the view can stay blank. Numbers go through
 * a small snprintf helper, and state bits are read with local masks that have the same values as
 * the status's own.
 */
#include "link/wire/FurnaceViews.h"

#include "core/texts/LinkTexts.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace krn {

namespace tx = texts::link;

namespace {

constexpr std::uint8_t chamberMask = 0x07;
constexpr std::uint8_t pumpBit = 0x08;
constexpr std::uint8_t heaterBit = 0x20;
constexpr std::uint8_t pressBit = 0x40;
// Panel widths returned with the first status panel's text, one for each case that shows
// something.
constexpr int knownModelWidth = 100;
constexpr int unknownModelWidth = 60;
constexpr int noFurnaceWidth = 70;
// The temperature in °C that fills the gauge to 100 percent.
constexpr int gaugeFullScale = 1200;

template <typename... Args> std::string format(const char* pattern, Args... args) {
    std::array<char, 64> buffer{};
    // A negative count from snprintf, which signals an encoding error, yields an empty string.
    const int n = std::snprintf(buffer.data(), buffer.size(), pattern, args...);
    return std::string(buffer.data(), static_cast<std::size_t>(std::max(n, 0)));
}

std::string str(const TextPair& pair, Language language) {
    return std::string(pair.in(language));
}

// A switched part reads as its caption followed by on or off, and it turns red while on.
StateLine switchLine(const TextPair& caption, bool on, Language language) {
    return {str(caption, language) + str(on ? tx::switchedOn : tx::switchedOff, language),
            on ? LabelColour::Red : LabelColour::WindowText};
}

} // namespace

std::optional<TextPair> modelName(std::uint8_t modelCode) {
    const auto* found = std::find_if(tx::modelNames.begin(), tx::modelNames.end(),
                                     [&](const tx::ModelName& m) { return m.code == modelCode; });
    if (found == tx::modelNames.end())
        return std::nullopt;
    return found->name;
}

std::string modeText(std::uint8_t mode, Language language) {
    const auto* found = std::find_if(tx::modeNames.begin(), tx::modeNames.end(),
                                     [&](const tx::ModeName& m) { return m.code == mode; });
    if (found == tx::modeNames.end())
        return std::to_string(mode);
    return str(found->name, language);
}

std::string errorText(std::uint8_t errorNumber, Language language) {
    if (errorNumber < tx::furnaceErrors.size())
        return str(tx::furnaceErrors[errorNumber], language);
    std::string text = format("#%u\n", errorNumber);
    text += tx::otherFurnaceError.in(language);
    return text;
}

std::string unknownModelText(std::uint8_t modelCode, Language language) {
    return str(tx::unknownModel, language) + std::to_string(modelCode) + ").";
}

std::uint8_t chamberState(std::uint8_t stateBits) {
    return static_cast<std::uint8_t>(stateBits & chamberMask);
}

// Chamber states 1 and 2 are the moving ones; bits above the mask are ignored, so stateBits 0x29
// gives state 1.
bool chamberMoving(std::uint8_t stateBits) {
    const std::uint8_t state = chamberState(stateBits);
    return state == 1 || state == 2;
}

std::optional<PanelText> furnacePanel(FurnacePanel shown, const FurnaceStatus& status,
                                      Language language) {
    switch (shown) {
    case FurnacePanel::NoFurnace:
        return PanelText{str(tx::noFurnace, language), noFurnaceWidth};
    case FurnacePanel::Model:
        // The version is major dot two-digit minor: major 2 with minor 7 gives " v: 2.07".
        if (const auto name = modelName(status.modelCode))
            return PanelText{str(*name, language) +
                                 format(" v: %u.%02u", status.firmwareMajor, status.firmwareMinor),
                             knownModelWidth};
        return PanelText{str(tx::unknownModelPanel, language), unknownModelWidth};
    case FurnacePanel::Empty:
        break;
    }
    return std::nullopt;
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
    // 125 seconds gives "2:05"; minutes are not carried into hours, so 3600 gives "60:00".
    return format("%u:%02u", seconds / 60u, seconds % 60u);
}

std::string temperatureCaption(const FurnaceStatus& status) {
    return format("T=%i°C", static_cast<int>(status.displayTemperature));
}

bool economyOn(std::uint8_t economySetting) {
    // Economy counts as on only for settings 90 to 95 inclusive: 92 is on, 96 is off.
    return economySetting >= 90 && economySetting <= 95;
}

std::string vacuumPrefix(std::uint8_t economySetting) {
    return economyOn(economySetting) ? "*P=" : "P=";
}

std::string economyHint(std::uint8_t economySetting, Language language) {
    return str(economyOn(economySetting) ? tx::economyOn : tx::economyOff, language);
}

std::string pumpCaption(const FurnaceStatus& status) {
    return vacuumPrefix(status.economySetting) + std::to_string(status.vacuum) + "%";
}

std::optional<std::string> chamberLabel(std::uint8_t stateBits, Language language) {
    const std::uint8_t state = chamberState(stateBits);
    // The mask allows states 0 to 7; a state with no table entry gets no label.
    if (state >= tx::chamberStates.size())
        return std::nullopt;
    return str(tx::chamberStates[state], language);
}

std::string clockTimeText(const FurnaceStatus& status) {
    return format("%u:%02u:%02u", status.clock.hours, status.clock.minutes, status.clock.seconds);
}

std::string clockDateText(const FurnaceStatus& status) {
    return format("%u.%02u.%02u", status.clock.day, status.clock.month, status.clock.year);
}

std::string buildDateText(const FurnaceStatus& status) {
    // The year is printed after a fixed "20" as its last two decimal digits, taking the stored
    // value modulo 100.
    return format("%u/%02u/20%02u", status.buildDay, status.buildMonth, status.buildYear % 100u);
}

std::string serialNumberText(const FurnaceStatus& status) {
    // Zero-padded to six digits, so 42 gives "SN: 000042"; longer numbers print in full.
    return format("SN: %06lu", static_cast<unsigned long>(status.serialNumber));
}

int temperatureGauge(std::uint16_t temperature) {
    // Percent of full scale with integer division, then clamped: 600 °C gives 50, and 1500 gives
    // 125, which is capped at 100. The product is computed in int, so no 16-bit value can overflow
    // it.
    return std::clamp(temperature * 100 / gaugeFullScale, 0, 100);
}

StateLine quickModeLine(const FurnaceStatus& status, Language language) {
    // A pause outranks the mode: the line then says paused, in red, instead of naming the mode.
    if (status.paused != 0)
        return {str(tx::modeCaption, language) + str(tx::paused, language), LabelColour::Red};
    return {str(tx::modeCaption, language) + modeText(status.mode, language),
            LabelColour::WindowText};
}

StateLine quickHeaterLine(const FurnaceStatus& status, Language language) {
    return switchLine(tx::heaterCaption, (status.stateBits & heaterBit) != 0, language);
}

StateLine quickPumpLine(const FurnaceStatus& status, Language language) {
    return switchLine(tx::pumpCaption, (status.stateBits & pumpBit) != 0, language);
}

StateLine quickPressLine(const FurnaceStatus& status, Language language) {
    return switchLine(tx::pressCaption, (status.stateBits & pressBit) != 0, language);
}

std::optional<StateLine> quickChamberLine(const FurnaceStatus& status, Language language) {
    const std::uint8_t state = chamberState(status.stateBits);
    if (state >= tx::chamberStateLines.size())
        return std::nullopt;
    // Colour by chamber state: 0 is green, 1 and 2 (moving) are red, and any other state that has
    // a text uses the window's text colour.
    const LabelColour colour = state == 0   ? LabelColour::Green
                               : state <= 2 ? LabelColour::Red
                                            : LabelColour::WindowText;
    return StateLine{str(tx::chamberStateLines[state], language), colour};
}

std::optional<int> standbyImage(const FurnaceStatus& status) {
    // Image index for the standby lamp, 1 lit and 0 dark, given only once a zone-time reply has
    // carried its fifth byte.
    if (!status.standbyLampReceived)
        return std::nullopt;
    return status.standbyLamp ? 1 : 0;
}

} // namespace krn
