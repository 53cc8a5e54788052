/*
 * Fills the payload of every command that is not a programming transfer into a LinkFrame. The
 * length starts at zero, then the frame's command code picks one of these: a one-byte argument, a
 * little-endian 16-bit value, seven clock bytes or the parameter block, taken from the caller's
 * argument or from FurnaceStatus.
 */
#include "link/wire/CommandPayload.h"

#include "link/wire/Command.h"

#include <algorithm>

namespace krn {

namespace {

// Little-endian: 0x04D2 (1234) goes out as 0xD2 at offset, then 0x04.
void putUint16(LinkFrame& frame, std::size_t offset, std::uint16_t value) {
    frame.data[offset] = static_cast<std::uint8_t>(value & 0xFFu);
    frame.data[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Always seven bytes, in the order seconds, minutes, hours, day of week, day, month, year.
void fillSetClock(LinkFrame& frame, const FurnaceStatus::ClockFields& clock) {
    frame.length = 7;
    frame.data[0] = 0; // seconds start from zero
    frame.data[1] = clock.minutes;
    frame.data[2] = clock.hours;
    frame.data[3] = 0; // the controller keeps no day of the week for the console
    frame.data[4] = clock.day;
    frame.data[5] = clock.month;
    frame.data[6] = clock.year;
}

} // namespace

// The payload step of `BuildCommand` for every command but the programming transfers.
void fillCommandPayload(LinkFrame& frame, std::uint8_t argument, const FurnaceStatus& status) {
    // Zero first, so every command not named below goes out with an empty payload.
    frame.length = 0;
    switch (static_cast<Command>(frame.command)) {
    case Command::WriteSupportTemperature:
        frame.length = 2;
        putUint16(frame, 0, status.supportTemperatureToWrite);
        break;
    case Command::DriveChamber:
    case Command::SwitchHeater:
    case Command::SwitchPump:
    case Command::SetPressValve:
    case Command::PauseProgram:
    case Command::SetCooler:
        frame.length = 1;
        frame.data[0] = argument;
        break;
    case Command::SetClock:
        fillSetClock(frame, status.clockToSet);
        break;
    case Command::WriteControllerParams:
        frame.length = static_cast<std::uint8_t>(status.controllerParams.size());
        std::copy(status.controllerParams.begin(), status.controllerParams.end(),
                  frame.data.begin());
        break;
    case Command::EconomyMode:
        frame.length = 1;
        // The argument's bits are ORed into the stored setting: setting 0x04 with argument 0x01
        // sends 0x05.
        frame.data[0] = static_cast<std::uint8_t>(status.economySetting | argument);
        break;
    default:
        break;
    }
}

} // namespace krn
