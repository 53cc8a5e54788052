/*
 * Records every command frame written to the furnace except the poll cycle's reads, so a preview's
 * sent list shows only what the run itself asked for; isPollRead decides which frames to skip.
 */
#include "app/tool/preview/SentCommands.h"

#include "link/wire/Command.h"

#include <algorithm>
#include <array>

namespace krn::preview {

namespace {

constexpr std::uint8_t kEconomyReadBit = 0x80;

} // namespace

void SentCommands::written(const LinkFrame& frame, std::chrono::steady_clock::time_point at) {
    if (isPollRead(frame))
        return;
    m_list.push_back({at, frame.command, frame.length == 0 ? std::uint8_t{0} : frame.data[0]});
}

bool SentCommands::isPollRead(const LinkFrame& frame) {
    static constexpr std::array<Command, 6> kReads{
        Command::ReadStatus, Command::ReadClock,    Command::Identify,
        Command::ReadMode,   Command::ReadZoneTime, Command::ReadSupportTemperature,
    };
    // The economy command both reads and writes: only a frame whose first byte has the read bit
    // set is a poll read, so an empty frame or a setting is kept.
    if (frame.command == code(Command::EconomyMode))
        return frame.length != 0 && (frame.data[0] & kEconomyReadBit) != 0;
    return std::any_of(kReads.begin(), kReads.end(),
                       [&](Command read) { return code(read) == frame.command; });
}

} // namespace krn::preview
