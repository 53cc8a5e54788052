#pragma once

#include "link/wire/FurnaceStatus.h"
#include "service/ServiceProcedures.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace krn {

// A date the furnace's clock can hold: day, month and two-digit year of 20yy, 31.04 and 29.02
// outside a leap year being impossible.
bool possibleDate(std::uint8_t day, std::uint8_t month, std::uint8_t year);

// The settings the service window changes: what the furnace keeps while idle, its clock, the
// pump economy, the vacuum coefficient, the temperature correction, and the cooler and the
// pressure valve by hand. Each change is logged and raised; the parameter block only goes back
// once it was read (the gate).
class ServiceSettings {
public:
    static constexpr std::uint16_t kMaxSupportTemperature = 400;
    static constexpr std::uint8_t kMinVacuumCoefficient = 30;
    static constexpr std::uint8_t kMaxVacuumCoefficient = 250;
    static constexpr int kMinCorrection = -299;
    static constexpr int kMaxCorrection = 300;
    static constexpr int kEconomyItems = 7; // "---", "91%" to "95%", "MAX"

    explicit ServiceSettings(ServiceProcedures& procedures);

    // The window opened: the block is read for it and the clock to set starts as the furnace's.
    void windowOpened();
    // The window closed: the valve and the cooler go off, and a block written meanwhile goes to
    // the calibration logbook.
    void windowClosed();

    // The support field as typed: empty counts as 0; above 400, or not a number, nothing is sent.
    void supportTemperatureTyped(std::string_view text);
    // What the field shows once left: a text that sent nothing gives way to the value last sent.
    std::string supportTemperatureOnLeave(std::string_view text) const;

    // The clock may be set once the furnace's clock was read.
    bool clockKnown() const { return status().clockReceived; }
    // The clock lists' choice; false, with nothing sent, for an impossible date or an unknown
    // clock.
    bool clockChosen(const FurnaceStatus::ClockFields& chosen);

    // The economy list's position of a setting, and its item's text.
    static int economyIndex(std::uint8_t setting);
    static std::string economyItem(int index, const MessageCatalogue& catalogue);
    void economyChosen(int index);

    // The arrows of the vacuum coefficient (30 to 250) and of the temperature correction
    // (-299 to 300). A correction that would put coefficient 1 outside 16 bits is not taken.
    // False when nothing was changed.
    bool vacuumCoefficientStep(bool up);
    bool correctionStep(bool up);
    std::uint8_t vacuumCoefficient() const;
    int correction() const;
    bool mayWriteParams() const { return m_gate.mayWrite(); }

    void cooler(bool on);
    void valve(bool on);

private:
    FurnaceStatus& status() { return m_parts.link.status(); }
    const FurnaceStatus& status() const { return m_parts.link.status(); }
    std::string text(const TextPair& pair) const { return m_parts.catalogue.str(pair); }
    void raise(Request request);
    void raise(Request request, std::uint8_t argument);
    void stepLine(bool up, const std::string& what);
    bool writeParams();

    ServiceProcedures& m_procedures;
    const ProcedureParts& m_parts;
    ParamsWriteGate& m_gate;
    std::uint16_t m_supportSent = 0;
};

} // namespace krn
