#include "link/programming/NewLibraryTransfer.h"

#include "core/texts/TransferTexts.h"
#include "link/wire/Command.h"
#include "link/wire/FurnaceLink.h"
#include "programs/ProgramLibrary.h"

#include <algorithm>
#include <span>
#include <string>

namespace krn {

namespace txt = texts::transfer;

void NewLibraryTransfer::start(ProgramLibrary& library) {
    m_plan = planTransfer(library, kNewNumbering);
    m_block.load(massNameBlock(m_plan.massNames, true));
    m_mass = 0;
    m_record = 0;
    m_stage = Stage::MassNames;
    m_link.raise(Request::MassNameChunk);
}

std::uint8_t NewLibraryTransfer::stageCommand() const {
    switch (m_stage) {
    case Stage::MassNames:
        return code(Command::SendMassNames);
    case Stage::LayerNames:
        return code(Command::SendLayerNames);
    case Stage::Records:
        return code(Command::SendLayerRecord);
    case Stage::Idle:
        break;
    }
    return 0;
}

std::uint8_t NewLibraryTransfer::buildPayload(std::uint8_t command, PayloadSlots data) {
    if (command != stageCommand())
        return 0;
    if (m_stage != Stage::Records)
        return m_block.nextChunk(data);
    m_log.numbered(txt::startingProgram, m_record + 1);
    const ProgParam::Block& record = m_plan.records[m_record];
    std::copy(record.begin(), record.end(), data.begin());
    return static_cast<std::uint8_t>(record.size());
}

TransferOutcome NewLibraryTransfer::acknowledged(std::uint8_t command, std::uint8_t value) {
    if (command != stageCommand())
        return TransferOutcome::Ignored;
    switch (m_stage) {
    case Stage::MassNames:
        return massNamesAcknowledged(value);
    case Stage::LayerNames:
        return layerNamesAcknowledged(value);
    case Stage::Records:
        return recordAcknowledged(value);
    case Stage::Idle:
        break;
    }
    return TransferOutcome::Ignored;
}

// The block of mass m_mass: its layer names, or only the end byte for the mass after the last
// one taken, which closes the controller's list.
void NewLibraryTransfer::loadLayerNames() {
    std::span<const std::string> names;
    if (m_mass < m_plan.layerNames.size())
        names = m_plan.layerNames[m_mass];
    m_block.load(layerNameBlock(names));
}

TransferOutcome NewLibraryTransfer::massNamesAcknowledged(std::uint8_t value) {
    if (value == kRepeat) {
        m_log.line(txt::chunkRepeat);
        m_block.repeatLast();
        return TransferOutcome::Running;
    }
    if (value != kComplete)
        return TransferOutcome::Running;
    m_link.withdraw(Request::MassNameChunk);
    m_log.line(txt::massNamesSent);
    m_mass = 0;
    loadLayerNames();
    m_stage = Stage::LayerNames;
    m_link.raise(Request::LayerNameChunk);
    return TransferOutcome::Running;
}

TransferOutcome NewLibraryTransfer::layerNamesAcknowledged(std::uint8_t value) {
    if (value == kRepeat) {
        m_log.line(txt::chunkRepeat);
        m_block.repeatLast();
        return TransferOutcome::Running;
    }
    if (value != kComplete)
        return TransferOutcome::Running;
    if (m_mass < m_plan.massNames.size()) {
        ++m_mass;
        loadLayerNames();
        return TransferOutcome::Running;
    }
    m_link.withdraw(Request::LayerNameChunk);
    m_block.release();
    m_log.line(txt::layerNamesSent);
    m_record = 0;
    // A library without layers has no record to send; record 0 does not exist.
    if (m_plan.records.empty()) {
        m_log.line(txt::allProgramsDone);
        abort();
        return TransferOutcome::Finished;
    }
    m_stage = Stage::Records;
    m_link.raise(Request::LayerRecord);
    return TransferOutcome::Running;
}

TransferOutcome NewLibraryTransfer::recordAcknowledged(std::uint8_t value) {
    if (value != kComplete) {
        // The request stays raised: the same record goes again.
        m_log.numbered(txt::programRetry, m_record + 1);
        return TransferOutcome::Running;
    }
    m_log.numbered(txt::programPrefix, m_record + 1, txt::programDone);
    if (m_record + 1 < m_plan.records.size()) {
        ++m_record;
        return TransferOutcome::Running;
    }
    m_log.line(txt::allProgramsDone);
    abort();
    return TransferOutcome::Finished;
}

void NewLibraryTransfer::abort() {
    m_link.withdraw(Request::MassNameChunk);
    m_link.withdraw(Request::LayerNameChunk);
    m_link.withdraw(Request::LayerRecord);
    m_block.release();
    m_plan = TransferPlan{};
    m_mass = 0;
    m_record = 0;
    m_stage = Stage::Idle;
}

} // namespace krn
