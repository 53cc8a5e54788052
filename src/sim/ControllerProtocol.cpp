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
    PayloadWriter& u16(std::uint16_t value) {
        m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    PayloadWriter& u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value & 0xFFFF));
        return u16(static_cast<std::uint16_t>(value >> 16));
    }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

constexpr std::uint8_t firstSerialModel = 21;
constexpr std::uint8_t standbyLampBit = 0x04;
constexpr std::uint8_t readEconomy = 0x80;

// The answer to a transfer command whose record or block the controller does not take.
std::uint8_t refusalByte(std::uint8_t code) {
    switch (code) {
    case command::massChunk:
    case command::layerChunk:
        return LibraryStore::chunkRepeat;
    case command::layerRecord:
        return LibraryStore::chunkMore;
    default:
        return LibraryStore::oldRefusal;
    }
}

std::optional<ProcedureKind> procedureStartedBy(std::uint8_t code) {
    switch (code) {
    case command::startReperTuning:
        return ProcedureKind::ReperTuning;
    case command::runReperTest:
        return ProcedureKind::ReperTest;
    case command::startVacuumCalibration:
        return ProcedureKind::VacuumCalibration;
    case command::startDriveCalibration:
        return ProcedureKind::DriveCalibration;
    case command::startAutotest:
        return ProcedureKind::Autotest;
    case command::startOverheatAdjustment:
        return ProcedureKind::OverheatAdjustment;
    case command::startHeaterFiring:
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

Reply ControllerProtocol::handle(std::uint8_t code, std::span<const std::uint8_t> payload) {
    if (auto bytes = read(code))
        return {code, std::move(*bytes)};
    if (auto bytes = progress(code))
        return {code, std::move(*bytes)};
    if (auto ack = transfer(code, payload))
        return {code, {*ack}};
    if (code == command::economyMode)
        return {code, {m_controller.economy(payload.empty() ? readEconomy : payload[0])}};
    if (code == command::stopMode)
        return {code, {m_controller.stop() ? accepted : refused}};
    const auto done = act(code, payload);
    return {code, {done.value_or(false) ? accepted : refused}};
}

std::optional<std::vector<std::uint8_t>> ControllerProtocol::read(std::uint8_t code) const {
    const FurnaceController& c = m_controller;
    switch (code) {
    case command::identify:
        return identity();
    case command::readStatus:
        return status();
    case command::readSupportTemperature:
        return PayloadWriter{}.u16(c.supportTemperature()).take();
    case command::readClock:
        return clock();
    case command::readControllerParams: {
        const auto& bytes = c.parameters().bytes();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    case command::readAdcMeasures: {
        PayloadWriter writer;
        for (std::uint16_t value : c.adcReadings())
            writer.u16(value);
        return writer.take();
    }
    case command::readZoneTime:
        return zoneTime();
    case command::readAmbientTemperature:
        return PayloadWriter{}.u16(c.ambientReading()).take();
    case command::readRemainingTime:
        return PayloadWriter{}.u16(c.remainingMinutes()).take();
    case command::readMode:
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
    const auto stepOf = [&p](std::initializer_list<ProcedureKind> kinds) {
        for (ProcedureKind kind : kinds) {
            if (p.kind() == kind)
                return p.reportedStep();
        }
        return std::uint8_t{0};
    };
    using enum ProcedureKind;
    switch (code) {
    case command::readVacuumCalibration:
        return PayloadWriter{}.u16(p.elapsedSeconds()).u8(stepOf({VacuumCalibration})).take();
    case command::readDriveCalibration:
        return PayloadWriter{}.u16(p.elapsedSeconds()).u8(stepOf({DriveCalibration})).take();
    case command::readAutotestProgress:
        return PayloadWriter{}
            .u16(p.elapsedSeconds())
            .u16(m_controller.temperature())
            .u8(stepOf({Autotest}))
            .take();
    case command::readReperProgress:
        return PayloadWriter{}
            .u16(p.elapsedSeconds())
            .u16(p.valueA())
            .u32(0)
            .u16(p.valueB())
            .u8(stepOf({ReperTuning, ReperTest}))
            .take();
    case command::readProcedureProgress:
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
    const auto oldAck = [code](bool ok) {
        return ok ? LibraryStore::oldAck : refusalByte(code);
    };
    switch (code) {
    case command::oldMassBlock:
    case command::oldLayerBlock:
        return oldAck(store.writeMemory(payload));
    case command::oldLayerRecord:
        return oldAck(store.storeRecord(payload));
    case command::massChunk:
        return store.takeMassChunk(payload);
    case command::layerChunk:
        return store.takeLayerChunk(payload);
    case command::layerRecord:
        return store.storeRecord(payload) ? LibraryStore::chunkComplete : refusalByte(code);
    default:
        return std::nullopt;
    }
}

std::optional<TransferPiece> ControllerProtocol::transferPiece(std::uint8_t code) const {
    const LibraryStore& store = m_controller.library();
    switch (code) {
    case command::oldLayerRecord:
    case command::layerRecord:
        return store.nextRecord();
    case command::massChunk:
        return store.nextMassChunk();
    case command::layerChunk:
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
    const std::uint8_t arg = payload.empty() ? 0 : payload[0];
    switch (code) {
    case command::writeSupportTemperature:
        return payload.size() == 2 &&
               c.setSupportTemperature(static_cast<std::uint16_t>(payload[0] | (payload[1] << 8)));
    case command::driveChamber:
        return !payload.empty() && c.driveChamber(arg);
    case command::switchHeater:
        return !payload.empty() && c.switchHeater(arg);
    case command::switchPump:
        return !payload.empty() && c.switchPump(arg);
    case command::setPressValve:
        return !payload.empty() && c.setPressValve(arg);
    case command::setCooler:
        return !payload.empty() && c.setCooler(arg);
    case command::pauseProgram:
        return !payload.empty() && c.pause(arg);
    case command::setClock:
        return setClock(payload);
    case command::writeControllerParams:
        return c.writeParameters(payload);
    case command::sendFiringProgramAndStart:
    case command::sendPressingProgramAndStart:
        return c.loadProgram(payload, true);
    case command::sendFiringProgram:
    case command::sendPressingProgram:
        return c.loadProgram(payload, false);
    case command::continuePressing:
        return c.continuePressing();
    case command::nightMode:
        return c.nightMode();
    case command::standBy:
        return c.standBy();
    default:
        return std::nullopt;
    }
}

std::vector<std::uint8_t> ControllerProtocol::identity() const {
    const ControllerIdentity& id = m_identity;
    PayloadWriter writer;
    writer.u8(id.modelCode).u8(id.firmwareMajor).u8(id.firmwareMinor);
    writer.u8(id.buildDay).u8(id.buildMonth).u8(id.buildYear);
    if (id.modelCode >= firstSerialModel)
        writer.u32(id.serialNumber);
    return writer.take();
}

std::vector<std::uint8_t> ControllerProtocol::status() const {
    const FurnaceController& c = m_controller;
    return PayloadWriter{}
        .u16(c.temperature())
        .u8(c.vacuum())
        .u8(c.stateBits())
        .u8(c.zone())
        .take();
}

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

std::vector<std::uint8_t> ControllerProtocol::zoneTime() const {
    const FurnaceController& c = m_controller;
    return PayloadWriter{}
        .u16(c.zoneTime())
        .u16(c.zoneSetpoint())
        .u8(c.standbyLamp() ? standbyLampBit : 0)
        .take();
}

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
