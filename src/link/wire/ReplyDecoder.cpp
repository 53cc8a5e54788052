/*
 * Turns the controller's reply frames into fields of a FurnaceStatus and into a ReplyOutcome that
 * tells the link what else to do. decodeReply handles identity, stop, parameter-block and transfer
 * replies itself, and hands every other code to a table that pairs each code with its accepted
 * lengths and a decoding function. A reply of the wrong length stores nothing. Some decodings read
 * earlier ones: a status reply updates the zone only when the last mode reply gave Program mode,
 * and its shown temperature uses the set point from the last zone-time reply.
 */
#include "link/wire/ReplyDecoder.h"

#include "link/wire/Command.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace krn {

namespace {

// Only models with this code or higher carry a serial number, in bytes 6 to 9 of a 10-byte
// identity reply.
constexpr std::uint8_t kFirstSerialModel = 21;
// In Program mode the zone number is the low five bits of the zone byte, so 0x23 gives zone 3.
constexpr std::uint8_t kZoneMask = 0x1F;
constexpr std::uint8_t kStandbyLampBit = 0x04;
// Degrees allowed on either side of a hold zone's set point.
constexpr int kHoldBand = 2;

// Little-endian: bytes 0x34, 0x12 give 0x1234. The caller's length check must cover offset + 1.
std::uint16_t uint16At(const LinkFrame& f, std::size_t offset) {
    return static_cast<std::uint16_t>(f.data[offset] | (f.data[offset + 1] << 8));
}

// The low word comes first, so bytes 6 to 9 are read as two little-endian words.
std::uint32_t uint32At(const LinkFrame& f, std::size_t offset) {
    return static_cast<std::uint32_t>(uint16At(f, offset)) |
           (static_cast<std::uint32_t>(uint16At(f, offset + 2)) << 16);
}

// Firing holds zones 3, 6, 9, 12 and 15, and Pressing holds 8 and 9. RunKind::None has no hold
// zones.
bool isHoldZone(std::uint8_t zone, RunKind run) {
    static constexpr std::array<std::uint8_t, 5> kFiringHolds{3, 6, 9, 12, 15};
    if (run == RunKind::Firing)
        return std::find(kFiringHolds.begin(), kFiringHolds.end(), zone) != kFiringHolds.end();
    return run == RunKind::Pressing && (zone == 8 || zone == 9);
}

// Length 3 gives model and firmware; 6 adds the build date; 10 adds the serial number. A shorter
// reply, or a model below 21, sets the serial to 0.
void decodeIdentity(const LinkFrame& f, FurnaceStatus& s, ReplyOutcome& out) {
    s.identified = true;
    s.modelCode = f.data[0];
    s.firmwareMajor = f.data[1];
    s.firmwareMinor = f.data[2];
    if (f.length >= 6) {
        s.buildDay = f.data[3];
        s.buildMonth = f.data[4];
        s.buildYear = f.data[5];
    }
    s.serialNumber = f.length >= 10 && s.modelCode >= kFirstSerialModel ? uint32At(f, 6) : 0;
    out.identified = true;
}

// When the mode is not Program the zone keeps its last value, so the shown temperature is also
// worked out from that older zone.
void decodeStatus(const LinkFrame& f, FurnaceStatus& s, RunKind run) {
    s.temperature = uint16At(f, 0);
    s.vacuum = f.data[2];
    s.stateBits = f.data[3];
    s.zoneByte = f.data[4];
    if (s.mode == FurnaceMode::Program)
        s.zone = static_cast<std::uint8_t>(s.zoneByte & kZoneMask);
    s.displayTemperature = displayedTemperature(s, run);
    s.statusReceived = true;
}

// The mode byte is cast without a range check. lastMode skips Error, so it keeps the last mode
// that was not an error.
void decodeMode(const LinkFrame& f, FurnaceStatus& s, RunKind) {
    s.mode = static_cast<FurnaceMode>(f.data[0]);
    if (s.mode != FurnaceMode::Error)
        s.lastMode = s.mode;
    s.errorNumber = f.data[1];
    s.paused = f.data[2];
    s.modeReceived = true;
}

// Only the 5-byte form carries the lamp, as bit 2 of byte 4. A 4-byte reply leaves the lamp and
// its received flag as they were.
void decodeZoneTime(const LinkFrame& f, FurnaceStatus& s, RunKind) {
    s.zoneTime = uint16At(f, 0);
    s.zoneSetpoint = uint16At(f, 2);
    s.zoneTimeReceived = true;
    if (f.length == 5) {
        s.standbyLamp = (f.data[4] & kStandbyLampBit) != 0;
        s.standbyLampReceived = true;
    }
}

// Byte 3 is not read.
void decodeClock(const LinkFrame& f, FurnaceStatus& s, RunKind) {
    s.clock.seconds = f.data[0];
    s.clock.minutes = f.data[1];
    s.clock.hours = f.data[2];
    s.clock.day = f.data[4];
    s.clock.month = f.data[5];
    s.clock.year = f.data[6];
    s.clockReceived = true;
}

// Of the 11 bytes, only 2-3, 8-9 and 10 are stored.
void decodeReperProgress(const LinkFrame& f, FurnaceStatus& s, RunKind) {
    s.testStep = f.data[10];
    s.testValueA = uint16At(f, 2);
    s.testValueB = uint16At(f, 8);
}

// Reads one little-endian word per adcMeasures slot from consecutive byte pairs. The accepted 18
// bytes hold nine words.
void decodeAdc(const LinkFrame& f, FurnaceStatus& s, RunKind) {
    for (std::size_t i = 0; i < s.adcMeasures.size(); ++i)
        s.adcMeasures[i] = uint16At(f, 2 * i);
}

bool lengthIs(const LinkFrame& f, std::initializer_list<std::uint8_t> lengths) {
    return std::find(lengths.begin(), lengths.end(), f.length) != lengths.end();
}

// The replies that only store fields: their code, accepted lengths and decoding.
struct FieldReply {
    Command command;
    // Both slots are equal when only one length is accepted. ReadZoneTime alone accepts two, 4 and
    // 5.
    std::array<std::uint8_t, 2> lengths;
    void (*decode)(const LinkFrame&, FurnaceStatus&, RunKind);
};

// Searched in order by command code, so the first row for a code is the one used.
constexpr std::array<FieldReply, 14> kFieldReplies{{
    {Command::ReadStatus, {5, 5}, decodeStatus},
    {Command::ReadSupportTemperature,
     {2, 2},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.supportTemperature = uint16At(f, 0);
     }},
    {Command::ReadClock, {7, 7}, decodeClock},
    {Command::ReadVacuumCalibration,
     {3, 3},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.testStep = f.data[2];
     }},
    {Command::ReadDriveCalibration,
     {3, 3},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.testStep = f.data[2];
     }},
    {Command::ReadAutotestProgress,
     {5, 5},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.zoneTime = uint16At(f, 0);
         s.testStep = f.data[4];
     }},
    {Command::ReadReperProgress, {11, 11}, decodeReperProgress},
    {Command::ReadAdcMeasures, {18, 18}, decodeAdc},
    {Command::ReadZoneTime, {4, 5}, decodeZoneTime},
    {Command::ReadAmbientTemperature,
     {2, 2},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.ambientValue = uint16At(f, 0);
     }},
    {Command::ReadRemainingTime,
     {2, 2},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.remainingMinutes = uint16At(f, 0);
     }},
    {Command::EconomyMode,
     {1, 1},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.economySetting = f.data[0];
     }},
    {Command::ReadProcedureProgress,
     {3, 3},
     [](const LinkFrame& f, FurnaceStatus& s, RunKind) {
         s.zoneTime = uint16At(f, 0);
         s.testStep = f.data[2];
     }},
    {Command::ReadMode, {3, 3}, decodeMode},
}};

// Decodes a reply that only stores fields; false when the code or length is not one.
bool decodeFields(const LinkFrame& f, FurnaceStatus& s, RunKind run) {
    // Compares the table's command code with the frame's raw code byte.
    const auto* rule =
        std::find_if(kFieldReplies.begin(), kFieldReplies.end(),
                     [&](const FieldReply& r) { return code(r.command) == f.command; });
    // An unknown code or a wrong length returns false and leaves the status as it was.
    if (rule == kFieldReplies.end() || !lengthIs(f, {rule->lengths[0], rule->lengths[1]}))
        return false;
    rule->decode(f, s, run);
    return true;
}

} // namespace

// In Program mode, in a Firing hold zone 6 with set point 900, a measured 905 shows 902, 897 shows
// 898 and 899 is shown as it is. The lower bound never goes below 0. Outside Program mode or a
// hold zone, the measured value is returned.
std::uint16_t displayedTemperature(const FurnaceStatus& s, RunKind run) {
    if (s.mode != FurnaceMode::Program || !isHoldZone(s.zone, run))
        return s.temperature;
    const int measured = s.temperature;
    const int setpoint = s.zoneSetpoint;
    return static_cast<std::uint16_t>(
        std::clamp(measured, std::max(setpoint - kHoldBand, 0), setpoint + kHoldBand));
}

// The decoding step of `HandleReply`, by the reply's command code.
ReplyOutcome decodeReply(const LinkFrame& reply, FurnaceStatus& status, RunKind run) {
    // Every flag starts false and ack starts empty, so a reply that fails decoding asks nothing of
    // the link.
    ReplyOutcome out;
    const auto command = static_cast<Command>(reply.command);
    if (command == Command::Identify) {
        out.decoded = lengthIs(reply, {3, 6, 10});
        if (out.decoded)
            decodeIdentity(reply, status, out);
    } else if (command == Command::StopMode) {
        out.decoded = lengthIs(reply, {1});
        // A pause is asked for only when the single byte is 1.
        out.settleAfterStop = out.decoded && reply.data[0] == 1;
    } else if (command == Command::ReadControllerParams) {
        // The one accepted length is the size of controllerParams. A wrong length copies nothing
        // and sets readParamsAgain so that the link reads the block again.
        out.decoded = lengthIs(reply, {static_cast<std::uint8_t>(status.controllerParams.size())});
        if (out.decoded)
            std::copy_n(reply.data.begin(), status.controllerParams.size(),
                        status.controllerParams.begin());
        out.readParamsAgain = !out.decoded;
    } else if (isTransferCommand(reply.command)) {
        out.decoded = lengthIs(reply, {1});
        if (out.decoded)
            out.ack = reply.data[0];
    } else {
        // Codes missing from the table leave decoded false.
        out.decoded = decodeFields(reply, status, run);
    }
    return out;
}

} // namespace krn
