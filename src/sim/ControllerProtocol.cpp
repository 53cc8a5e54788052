/*
 * Turns one command code and its payload into the simulated controller's reply. handle tries
 * groups in a fixed order: state reads, procedure progress, library transfers, economy, stop, then
 * actions. The first group that recognises the code answers, so a code is never handled twice.
 * Multi-byte fields are written little-endian by PayloadWriter, and all state is read from or
 * changed on the FurnaceController passed in.
 */
#include "sim/ControllerProtocol.h"

namespace krn::sim {

namespace {

// Little-endian payload building.
class PayloadWriter {
public:
    PayloadWriter& u8(std::uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    // Low byte first; for example, 0x1234 goes out as 34 12.
    PayloadWriter& u16(std::uint16_t value) {
        m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    // Low half first; for example, 0x00010002 goes out as 02 00 01 00.
    PayloadWriter& u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value & 0xFFFF));
        return u16(static_cast<std::uint16_t>(value >> 16));
    }
    // Moves the bytes out, so each writer serves one reply.
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

constexpr std::uint8_t kFirstSerialModel = 21;
constexpr std::uint8_t kStandbyLampBit = 0x04;
// Passed to economy when the command arrives with no payload byte.
constexpr std::uint8_t kReadEconomy = 0x80;

// The answer to a transfer command whose record or block the controller does not take.
std::uint8_t refusalByte(std::uint8_t code) {
    // Chunked mass and layer commands are asked to repeat, a refused layer record is answered with
    // kChunkMore, and every other code gets the old refusal byte.
    switch (code) {
    case command::kMassChunk:
    case command::kLayerChunk:
        return LibraryStore::kChunkRepeat;
    case command::kLayerRecord:
        return LibraryStore::kChunkMore;
    default:
        return LibraryStore::kOldRefusal;
    }
}

// act checks this mapping before its own switch, so these codes all go to startProcedure.
std::optional<ProcedureKind> procedureStartedBy(std::uint8_t code) {
    switch (code) {
    case command::kStartReperTuning:
        return ProcedureKind::ReperTuning;
    case command::kRunReperTest:
        return ProcedureKind::ReperTest;
    case command::kStartVacuumCalibration:
        return ProcedureKind::VacuumCalibration;
    case command::kStartDriveCalibration:
        return ProcedureKind::DriveCalibration;
    case command::kStartAutotest:
        return ProcedureKind::Autotest;
    case command::kStartOverheatAdjustment:
        return ProcedureKind::OverheatAdjustment;
    case command::kStartHeaterFiring:
        return ProcedureKind::HeaterFiring;
    default:
        return std::nullopt;
    }
}

} // namespace

ControllerProtocol::ControllerProtocol(FurnaceController& controller,
                                       const ControllerIdentity& identity)
    : m_controller(controller)
    , m_identity(identity) {}

// A code unknown to every group falls through to act, returns nullopt, and value_or(false) turns
// that into kRefused.
Reply ControllerProtocol::handle(std::uint8_t code, std::span<const std::uint8_t> payload) {
    if (auto bytes = read(code))
        return {code, std::move(*bytes)};
    if (auto bytes = progress(code))
        return {code, std::move(*bytes)};
    if (auto ack = transfer(code, payload))
        return {code, {*ack}};
    if (code == command::kEconomyMode)
        return {code, {m_controller.economy(payload.empty() ? kReadEconomy : payload[0])}};
    if (code == command::kStopMode)
        return {code, {m_controller.stop() ? kAccepted : kRefused}};
    const auto done = act(code, payload);
    return {code, {done.value_or(false) ? kAccepted : kRefused}};
}

// nullopt means the code is not a plain read, which lets handle try the next group.
std::optional<std::vector<std::uint8_t>> ControllerProtocol::read(std::uint8_t code) const {
    const FurnaceController& c = m_controller;
    switch (code) {
    case command::kIdentify:
        return identity();
    case command::kReadStatus:
        return status();
    case command::kReadSupportTemperature:
        return PayloadWriter{}.u16(c.supportTemperature()).take();
    case command::kReadClock:
        return clock();
    case command::kReadControllerParams: {
        const auto& bytes = c.parameters().bytes();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    case command::kReadAdcMeasures: {
        PayloadWriter writer;
        // Each ADC reading takes two bytes, in the order the controller returns them.
        for (std::uint16_t value : c.adcReadings())
            writer.u16(value);
        return writer.take();
    }
    case command::kReadZoneTime:
        return zoneTime();
    case command::kReadAmbientTemperature:
        return PayloadWriter{}.u16(c.ambientReading()).take();
    case command::kReadRemainingTime:
        return PayloadWriter{}.u16(c.remainingMinutes()).take();
    case command::kReadMode:
        // Three bytes: mode code, error number, then 1 when paused or 0 otherwise.
        return PayloadWriter{}
            .u8(static_cast<std::uint8_t>(c.mode()))
            .u8(c.errorNumber())
            .u8(c.paused() ? 1 : 0)
            .take();
    default:
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> ControllerProtocol::progress(std::uint8_t code) const {
    const ProcedureRunner& p = m_controller.procedure();
    // The step is reported only when the running procedure is one of the kinds the command covers;
    // for example, an autotest progress read during a vacuum calibration gets step 0, but the
    // elapsed seconds still come from the running procedure.
    const auto stepOf = [&p](std::initializer_list<ProcedureKind> kinds) {
        for (ProcedureKind kind : kinds) {
            if (p.kind() == kind)
                return p.reportedStep();
        }
        return std::uint8_t{0};
    };
    using enum ProcedureKind;
    switch (code) {
    case command::kReadVacuumCalibration:
        return PayloadWriter{}.u16(p.elapsedSeconds()).u8(stepOf({VacuumCalibration})).take();
    case command::kReadDriveCalibration:
        return PayloadWriter{}.u16(p.elapsedSeconds()).u8(stepOf({DriveCalibration})).take();
    case command::kReadAutotestProgress:
        return PayloadWriter{}
            .u16(p.elapsedSeconds())
            .u16(m_controller.temperature())
            .u8(stepOf({Autotest}))
            .take();
    case command::kReadReperProgress:
        // Eleven bytes: elapsed 2, valueA 2, four zero bytes, valueB 2, step 1.
        return PayloadWriter{}
            .u16(p.elapsedSeconds())
            .u16(p.valueA())
            .u32(0)
            .u16(p.valueB())
            .u8(stepOf({ReperTuning, ReperTest}))
            .take();
    case command::kReadProcedureProgress:
        return PayloadWriter{}
            .u16(p.elapsedSeconds())
            .u8(stepOf({OverheatAdjustment, HeaterFiring}))
            .take();
    default:
        return std::nullopt;
    }
}

std::optional<std::uint8_t> ControllerProtocol::transfer(std::uint8_t code,
                                                         std::span<const std::uint8_t> payload) {
    LibraryStore& store = m_controller.library();
    // The old commands answer kOldAck or a refusal byte, while chunked commands answer whatever
    // byte the store returns.
    const auto oldAck = [code](bool ok) {
        return ok ? LibraryStore::kOldAck : refusalByte(code);
    };
    switch (code) {
    case command::kOldMassBlock:
    case command::kOldLayerBlock:
        return oldAck(store.writeMemory(payload));
    case command::kOldLayerRecord:
        return oldAck(store.storeRecord(payload));
    case command::kMassChunk:
        return store.takeMassChunk(payload);
    case command::kLayerChunk:
        return store.takeLayerChunk(payload);
    case command::kLayerRecord:
        // A record the store accepts is answered kChunkComplete.
        return store.storeRecord(payload) ? LibraryStore::kChunkComplete : refusalByte(code);
    default:
        return std::nullopt;
    }
}

// Gives the piece the store offers next for a record or chunk command, and nullopt for any other
// code.
std::optional<TransferPiece> ControllerProtocol::transferPiece(std::uint8_t code) const {
    const LibraryStore& store = m_controller.library();
    switch (code) {
    case command::kOldLayerRecord:
    case command::kLayerRecord:
        return store.nextRecord();
    case command::kMassChunk:
        return store.nextMassChunk();
    case command::kLayerChunk:
        return store.nextLayerChunk();
    default:
        return std::nullopt;
    }
}

Reply ControllerProtocol::refusal(std::uint8_t code) {
    return {code, {refusalByte(code)}};
}

std::optional<bool> ControllerProtocol::act(std::uint8_t code,
                                            std::span<const std::uint8_t> payload) {
    FurnaceController& c = m_controller;
    if (const auto kind = procedureStartedBy(code))
        return c.startProcedure(*kind);
    // The single-byte commands below check for an empty payload first, so the substituted 0 never
    // reaches the controller.
    const std::uint8_t arg = payload.empty() ? 0 : payload[0];
    switch (code) {
    case command::kWriteSupportTemperature:
        // Needs exactly two bytes, little-endian; for example, 90 01 gives 400.
        return payload.size() == 2 &&
               c.setSupportTemperature(static_cast<std::uint16_t>(payload[0] | (payload[1] << 8)));
    case command::kDriveChamber:
        return !payload.empty() && c.driveChamber(arg);
    case command::kSwitchHeater:
        return !payload.empty() && c.switchHeater(arg);
    case command::kSwitchPump:
        return !payload.empty() && c.switchPump(arg);
    case command::kSetPressValve:
        return !payload.empty() && c.setPressValve(arg);
    case command::kSetCooler:
        return !payload.empty() && c.setCooler(arg);
    case command::kPauseProgram:
        return !payload.empty() && c.pause(arg);
    case command::kSetClock:
        return setClock(payload);
    case command::kWriteControllerParams:
        return c.writeParameters(payload);
    case command::kSendFiringProgramAndStart:
    case command::kSendPressingProgramAndStart:
        return c.loadProgram(payload, true);
    case command::kSendFiringProgram:
    case command::kSendPressingProgram:
        return c.loadProgram(payload, false);
    case command::kContinuePressing:
        return c.continuePressing();
    case command::kNightMode:
        return c.nightMode();
    case command::kStandBy:
        return c.standBy();
    default:
        return std::nullopt;
    }
}

// Six bytes, plus a four-byte serial number for model codes from 21 up, giving ten bytes.
std::vector<std::uint8_t> ControllerProtocol::identity() const {
    const ControllerIdentity& id = m_identity;
    PayloadWriter writer;
    writer.u8(id.modelCode).u8(id.firmwareMajor).u8(id.firmwareMinor);
    writer.u8(id.buildDay).u8(id.buildMonth).u8(id.buildYear);
    if (id.modelCode >= kFirstSerialModel)
        writer.u32(id.serialNumber);
    return writer.take();
}

// Five bytes: temperature 2, vacuum, state bits, zone.
std::vector<std::uint8_t> ControllerProtocol::status() const {
    const FurnaceController& c = m_controller;
    return PayloadWriter{}
        .u16(c.temperature())
        .u8(c.vacuum())
        .u8(c.stateBits())
        .u8(c.zone())
        .take();
}

// Seconds come first and the year is sent as two digits; for example, 2047 goes out as 47.
std::vector<std::uint8_t> ControllerProtocol::clock() const {
    const SimDateTime now = m_controller.clock().now();
    return PayloadWriter{}
        .u8(static_cast<std::uint8_t>(now.second))
        .u8(static_cast<std::uint8_t>(now.minute))
        .u8(static_cast<std::uint8_t>(now.hour))
        .u8(m_controller.clock().weekday())
        .u8(static_cast<std::uint8_t>(now.day))
        .u8(static_cast<std::uint8_t>(now.month))
        .u8(static_cast<std::uint8_t>(now.year % 100))
        .take();
}

// The last byte carries only the stand-by lamp bit.
std::vector<std::uint8_t> ControllerProtocol::zoneTime() const {
    const FurnaceController& c = m_controller;
    return PayloadWriter{}
        .u16(c.zoneTime())
        .u16(c.zoneSetpoint())
        .u8(c.standbyLamp() ? kStandbyLampBit : 0)
        .take();
}

// Takes the same seven-byte layout that clock sends. Byte 3, the weekday, is skipped because the
// clock derives it from the date.
bool ControllerProtocol::setClock(std::span<const std::uint8_t> payload) {
    if (payload.size() != 7)
        return false;
    SimDateTime moment;
    moment.second = payload[0];
    moment.minute = payload[1];
    moment.hour = payload[2];
    moment.day = payload[4];
    moment.month = payload[5];
    moment.year = 2000 + payload[6];
    return m_controller.setClock(moment);
}

} // namespace krn::sim
