/*
 * Backs the office window. officeReadings formats the live values, and OfficeParameters edits the
 * parameter block held in the link's status, sending it through the params write gate.
 * windowOpened makes the gate watch and clears its written flag; windowClosed stops watching and
 * records a logbook entry when a write happened meanwhile. Leaving an edit, stepping the ambient
 * arrows and resetting the counter all send the block. The ADC reply count taken at opening tells
 * whether a fresh precise thermocouple reading has arrived since.
 */
#include "service/OfficeParameters.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceWindowTexts.h"
#include "link/wire/Command.h"

namespace krn {

namespace tx = texts::servicewindow;

namespace {

constexpr std::size_t kThermocoupleOffsetField = 0;
constexpr std::size_t kAmbientOffsetField = 6;
constexpr std::size_t kResourceCounterOffset = 34;
constexpr std::size_t kPreciseThermocouple = 8;
// The readings shown, in the window's order, by their place in the ADC reply.
constexpr std::array<std::size_t, 6> kShownAdc{0, 1, 5, 6, 4, 8};
constexpr std::uint32_t kCounterDivisor = 1000;

// Reads four bytes little-endian: 10 27 00 00 gives 10000, shown as 10.
std::uint32_t u32At(const std::array<std::uint8_t, 38>& block, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(block[offset + i]) << (8 * i);
    return value;
}

} // namespace

OfficeReadings officeReadings(const FurnaceStatus& status) {
    OfficeReadings readings;
    readings.ambient = std::to_string(status.ambientValue);
    for (std::size_t i = 0; i < kShownAdc.size(); ++i)
        readings.adc[i] = std::to_string(status.adcMeasures[kShownAdc[i]]);
    // Integer division truncates, so a counter of 9999 shows as 9.
    readings.workTime = std::to_string(u32At(status.controllerParams, 0) / kCounterDivisor);
    readings.resource =
        std::to_string(u32At(status.controllerParams, kResourceCounterOffset) / kCounterDivisor);
    return readings;
}

OfficeParameters::OfficeParameters(ServiceProcedures& procedures)
    : m_procedures(procedures)
    , m_parts(procedures.parts())
    , m_gate(procedures.paramsGate()) {}

void OfficeParameters::windowOpened() {
    m_gate.watch(true);
    // Drops any written flag left from before, so only writes made while the window is open reach
    // the logbook.
    m_gate.takeWritten();
    m_adcRepliesAtOpening = m_procedures.decodedRepliesTo(Command::ReadAdcMeasures);
}

void OfficeParameters::windowClosed() {
    m_gate.watch(false);
    if (m_gate.takeWritten())
        m_procedures.recordParametersWritten();
}

std::uint16_t OfficeParameters::fieldValue(std::size_t field) const {
    return officeValue(kOfficeFields.at(field), status().controllerParams);
}

std::optional<std::string> OfficeParameters::fieldTyped(std::size_t field, std::string_view text) {
    const OfficeField& f = kOfficeFields.at(field);
    const OfficeEdit edit = officeEdit(f, text);
    // An invalid edit, or a block not yet read, changes nothing and logs nothing.
    if (!edit.stored || !m_gate.mayWrite())
        return std::nullopt;
    setOfficeValue(f, status().controllerParams, *edit.stored);
    // The log shows the clamped value when there is one, otherwise the text as typed.
    const std::string shown = edit.replacement.value_or(std::string(text));
    m_parts.log.add(" " + this->text(f.label) + " " + shown);
    return edit.replacement;
}

std::string OfficeParameters::fieldLeft(std::size_t field, std::string_view text) {
    // The block is sent before the leave text is worked out; fieldValue then reads the block as
    // edited.
    writeParams();
    return officeTextOnLeave(kOfficeFields.at(field), text, fieldValue(field));
}

void OfficeParameters::ambientStep(bool up) {
    if (!m_gate.mayWrite())
        return;
    const OfficeField& ambient = kOfficeFields[kAmbientOffsetField];
    const std::uint16_t offset = fieldValue(kAmbientOffsetField);
    std::uint16_t next = 0;
    // Offsets wrap between 35 and 65: an offset of 35 going up becomes 65, and 40 going up becomes
    // 39.
    if (up && offset <= kAmbientLow)
        next = kAmbientHigh;
    else if (!up && offset >= kAmbientHigh)
        next = kAmbientLow;
    else {
        // The room reading rises as its offset falls.
        next = static_cast<std::uint16_t>(up ? offset - 1 : offset + 1);
        m_parts.log.add(" " + text(tx::kAmbientGroup) + text(up ? tx::kIncreased : tx::kDecreased) +
                        " " + std::to_string(status().ambientValue));
    }
    setOfficeValue(ambient, status().controllerParams, next);
    // Only once an ADC reply has been decoded since the window opened, so a reading left from
    // before opening is not copied. The reading goes into the two-byte field without its limits
    // being applied.
    if (m_procedures.decodedRepliesTo(Command::ReadAdcMeasures) != m_adcRepliesAtOpening)
        setOfficeValue(kOfficeFields[kThermocoupleOffsetField], status().controllerParams,
                       status().adcMeasures[kPreciseThermocouple]);
    writeParams();
}

bool OfficeParameters::resetResourceCounter() {
    if (!m_gate.mayWrite())
        return false;
    const DialogAnswer answer =
        m_parts.dialogs.show({text(texts::link::kAttention), text(tx::kResetCounterQuestion),
                              DialogIcon::Question, DialogButtons::YesNo, DialogAnswer::No});
    if (answer != DialogAnswer::Yes)
        return false;
    // Clears the four counter bytes, 34 to 37, that officeReadings shows as the resource.
    for (std::size_t i = 0; i < 4; ++i)
        status().controllerParams[kResourceCounterOffset + i] = 0;
    m_parts.log.add(" " + text(tx::kReset) + " " + text(tx::kWorkTimeGroup));
    return writeParams();
}

void OfficeParameters::refreshCounters() {
    // The notifier is optional, so it is checked before use; here and in writeParams it is told a
    // request was raised.
    m_parts.link.raise(Request::ReadParameters);
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
}

bool OfficeParameters::writeParams() {
    // When the gate refuses, nothing is sent, the notifier is not told, and false goes back to
    // fieldLeft, ambientStep or resetResourceCounter.
    if (!m_gate.raiseWrite())
        return false;
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
    return true;
}

} // namespace krn
