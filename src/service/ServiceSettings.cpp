/*
 * Backs the office parameters window: it turns typed or chosen values into status fields and
 * raised requests. It edits two parts of the controller's parameter block: the vacuum coefficient
 * byte and the correction, held as half the difference of two little-endian 16-bit coefficients.
 * Block edits go through the write gate, so they happen only after the block was read from the
 * furnace answering now. Every raise is pushed out at once through the notifier. Opening the
 * window starts watching and clears the written flag; closing collects the flag for the logbook
 * and switches the valve and cooler off.
 */
#include "service/ServiceSettings.h"

#include "core/texts/ServiceWindowTexts.h"
#include "service/ControllerParams.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace krn {

namespace tx = texts::servicewindow;

namespace {

constexpr std::size_t kCoefficient1Offset = 12;
constexpr std::size_t kCoefficient2Offset = 14;
constexpr std::size_t kVacuumCoefficientOffset = 32;
constexpr std::uint8_t kEconomyBase = 90;
constexpr std::uint8_t kEconomyMax = 96;

std::optional<unsigned long> numberOf(std::string_view text) {
    // An empty field counts as 0 rather than as an error; a sign, a space or trailing text makes
    // it invalid, since from_chars must consume the whole text.
    if (text.empty())
        return 0;
    unsigned long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (stop != end || error != std::errc{})
        return std::nullopt;
    return number;
}

std::uint16_t u16At(const std::array<std::uint8_t, 38>& block, std::size_t offset) {
    // Little-endian: bytes 0x30 and 0x02 at the offset give 0x0230, that is 560.
    return static_cast<std::uint16_t>(block[offset] | (block[offset + 1] << 8));
}

} // namespace

bool possibleDate(std::uint8_t day, std::uint8_t month, std::uint8_t year) {
    constexpr std::array<std::uint8_t, 12> kDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February allows 29 here and the year check below drops it outside leap years; at() is
    // reached only for months 1 to 12.
    if (month < 1 || month > 12 || day < 1 || day > kDays.at(month - 1u))
        return false;
    // Years 2000 to 2099: every fourth one is a leap year.
    return !(month == 2 && day == 29 && year % 4 != 0);
}

ServiceSettings::ServiceSettings(ServiceProcedures& procedures)
    : m_procedures(procedures)
    , m_parts(procedures.parts())
    , m_gate(procedures.paramsGate()) {}

void ServiceSettings::windowOpened() {
    m_gate.watch(true);
    m_gate.takeWritten();
    // The last sent support value is kept so that leaving an invalid field can restore it.
    m_supportSent = status().supportTemperature;
    status().clockToSet = status().clock;
}

void ServiceSettings::windowClosed() {
    m_gate.watch(false);
    if (m_gate.takeWritten())
        m_procedures.recordParametersWritten();
    // Valve and cooler are switched off on close, whatever state the window left them in.
    raise(Request::PressValve, 0);
    raise(Request::Cooler, 0);
}

void ServiceSettings::supportTemperatureTyped(std::string_view text) {
    const std::optional<unsigned long> value = numberOf(text);
    // Invalid or too-large input is ignored with nothing raised; the leave handler then shows the
    // last sent value.
    if (!value || *value > kMaxSupportTemperature)
        return;
    m_supportSent = static_cast<std::uint16_t>(*value);
    status().supportTemperatureToWrite = m_supportSent;
    m_parts.log.add(this->text(tx::kSupportLog) + std::to_string(m_supportSent) + "°C");
    raise(Request::WriteSupportTemperature);
}

std::string ServiceSettings::supportTemperatureOnLeave(std::string_view text) const {
    const std::optional<unsigned long> value = numberOf(text);
    if (value && *value <= kMaxSupportTemperature)
        return std::string(text);
    return std::to_string(m_supportSent);
}

bool ServiceSettings::clockChosen(const FurnaceStatus::ClockFields& chosen) {
    if (!clockKnown() || !possibleDate(chosen.day, chosen.month, chosen.year))
        return false;
    status().clockToSet = chosen;
    raise(Request::SetClock);
    return true;
}

int ServiceSettings::economyIndex(std::uint8_t setting) {
    // Settings 90 to 95 map to items 0 to 5; anything else, 96 included, maps to the last item.
    if (setting >= kEconomyBase && setting < kEconomyMax)
        return setting - kEconomyBase;
    return kEconomyItems - 1;
}

std::string ServiceSettings::economyItem(int index, const MessageCatalogue& catalogue) {
    if (index <= 0)
        return catalogue.str(tx::kEconomyOff);
    if (index >= kEconomyItems - 1)
        return catalogue.str(tx::kEconomyMax);
    // Middle items show the percentage, so index 3 gives "93%"; index 0 and the last index show
    // the off and max texts.
    return std::to_string(kEconomyBase + index) + "%";
}

void ServiceSettings::economyChosen(int index) {
    // Clamped so the stored setting stays between 90 and 90 plus the last index.
    index = std::clamp(index, 0, kEconomyItems - 1);
    status().economySetting = static_cast<std::uint8_t>(kEconomyBase + index);
    m_parts.log.add(" " + text(tx::kVacuumPumpControl) + ": " +
                    economyItem(index, m_parts.catalogue));
    raise(Request::SetEconomy);
}

std::uint8_t ServiceSettings::vacuumCoefficient() const {
    return status().controllerParams[kVacuumCoefficientOffset];
}

int ServiceSettings::correction() const {
    const auto& block = status().controllerParams;
    // Coefficient 2 minus coefficient 1, halved with truncation toward zero: 1000 and 980 give 10,
    // while 980 and 1001 give -10.
    return (u16At(block, kCoefficient2Offset) - u16At(block, kCoefficient1Offset)) / 2;
}

bool ServiceSettings::vacuumCoefficientStep(bool up) {
    if (!m_gate.mayWrite())
        return false;
    // The byte is promoted to int before adding, so stepping down from 0 gives -1 and the clamp
    // decides rather than wrap-around.
    const int value = std::clamp(vacuumCoefficient() + (up ? 1 : -1), int{kMinVacuumCoefficient},
                                 int{kMaxVacuumCoefficient});
    stepLine(up, " " + text(tx::kVacuumCoefficientLog) + std::to_string(value));
    status().controllerParams[kVacuumCoefficientOffset] = static_cast<std::uint8_t>(value);
    return writeParams();
}

bool ServiceSettings::correctionStep(bool up) {
    if (!m_gate.mayWrite())
        return false;
    auto& block = status().controllerParams;
    const int value = std::clamp(correction() + (up ? 1 : -1), kMinCorrection, kMaxCorrection);
    // Only coefficient 1 changes, derived back from coefficient 2: with coefficient 2 at 1000 and
    // a correction of 11, coefficient 1 becomes 978, which correction() reads back as 11.
    const int coefficient1 = u16At(block, kCoefficient2Offset) - 2 * value;
    // A result outside 16 bits leaves the block untouched and logs nothing.
    if (coefficient1 < 0 || coefficient1 > 0xFFFF)
        return false;
    stepLine(up, text(tx::kCorrectionLog) + std::to_string(value));
    // Stored low byte first, matching u16At.
    block[kCoefficient1Offset] = static_cast<std::uint8_t>(coefficient1 & 0xFF);
    block[kCoefficient1Offset + 1] = static_cast<std::uint8_t>(coefficient1 >> 8);
    return writeParams();
}

void ServiceSettings::cooler(bool on) {
    raise(Request::Cooler, on ? 1 : 0);
}

void ServiceSettings::valve(bool on) {
    raise(Request::PressValve, on ? 1 : 0);
}

void ServiceSettings::stepLine(bool up, const std::string& what) {
    m_parts.log.add(text(up ? tx::kIncreased : tx::kDecreased) + what);
}

bool ServiceSettings::writeParams() {
    // raiseWrite also sets the written flag that windowClosed collects for the logbook entry.
    if (!m_gate.raiseWrite())
        return false;
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
    return true;
}

void ServiceSettings::raise(Request request) {
    m_parts.link.raise(request);
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
}

void ServiceSettings::raise(Request request, std::uint8_t argument) {
    m_parts.link.raise(request, argument);
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
}

} // namespace krn
