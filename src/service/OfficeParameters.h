#pragma once

#include "service/OfficeFields.h"
#include "service/ServiceProcedures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krn {

// What the office window shows of the furnace's live readings.
struct OfficeReadings {
    std::string ambient;            // °C
    std::array<std::string, 6> adc; // mV: cold junction, vacuum, reference, -5 V, coarse, precise
    std::string workTime;           // the work-time counter / 1000
    std::string resource;           // the resource counter / 1000
};
OfficeReadings officeReadings(const FurnaceStatus& status);

// The office window's work on the controller's parameter block: the edits with their limits,
// the room-temperature arrows, and the reset of the heater's resource counter. Every change is
// logged; the block goes back to the furnace only once it was read (the gate).
class OfficeParameters {
public:
    static constexpr std::uint8_t kAmbientLow = 35;
    static constexpr std::uint8_t kAmbientHigh = 65;

    explicit OfficeParameters(ServiceProcedures& procedures);

    // The window opened or closed: the block is read for it while it is open, and a block
    // written meanwhile goes to the calibration logbook as the window closes.
    void windowOpened();
    void windowClosed();
    bool mayWriteParams() const { return m_gate.mayWrite(); }

    // An edit of `kOfficeFields[field]` as typed: the field takes its value and the change is
    // logged. The text the edit shows instead, when the value was clamped.
    std::optional<std::string> fieldTyped(std::size_t field, std::string_view text);
    // The edit was left: the block goes to the furnace; the text the edit shows now.
    std::string fieldLeft(std::size_t field, std::string_view text);
    std::uint16_t fieldValue(std::size_t field) const;

    // The room-temperature arrows. Past its edge the offset wraps without a log line; either
    // way the thermocouple offset takes the precise thermocouple reading, once one was read
    // since the window opened, and the block is sent.
    void ambientStep(bool up);
    // The counter reset, after the operator's Yes; false when declined or not sent.
    bool resetResourceCounter();
    // The counter buttons: the block is read afresh.
    void refreshCounters();

private:
    FurnaceStatus& status() { return m_parts.link.status(); }
    const FurnaceStatus& status() const { return m_parts.link.status(); }
    std::string text(const TextPair& pair) const { return m_parts.catalogue.str(pair); }
    bool writeParams();

    ServiceProcedures& m_procedures;
    const ProcedureParts& m_parts;
    ParamsWriteGate& m_gate;
    std::uint32_t m_adcRepliesAtOpening = 0;
};

} // namespace krn
