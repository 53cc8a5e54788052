#include "link/programming/OldLibraryTransfer.h"

#include "core/texts/TransferTexts.h"
#include "link/wire/Command.h"
#include "link/wire/FurnaceLink.h"
#include "programs/ProgramLibrary.h"

#include <algorithm>

namespace krn {

namespace txt = texts::transfer;

bool OldLibraryTransfer::hasSomethingToSend(const ProgramLibrary& library) {
    return library.massCount() > 0 && library.rowCount() > 0;
}

bool OldLibraryTransfer::start(ProgramLibrary& library) {
    if (!hasSomethingToSend(library))
        return false;
    m_plan = planTransfer(library, kOldNumbering);
    // Only a full list of ten names carries the end byte, where the controller's list ends.
    const bool closed = std::ssize(m_plan.massNames) == kOldNumbering.maxMasses;
    m_massNames.load(massNameBlock(m_plan.massNames, closed), kMassNameAddress);
    m_layerNames.load(sectionedLayerNameBlock(m_plan.layerNames), kLayerNameAddress);
    m_record = 0;
    m_stage = Stage::MassNames;
    m_log.line(txt::startingMasses);
    m_link.raise(Request::OldBlockAChunk);
    return true;
}

std::uint8_t OldLibraryTransfer::stageCommand() const {
    switch (m_stage) {
    case Stage::MassNames:
        return code(Command::SendOldBlockA);
    case Stage::LayerNames:
        return code(Command::SendOldBlockB);
    case Stage::Records:
        return code(Command::SendOldLayerRecord);
    case Stage::Idle:
        break;
    }
    return 0;
}

std::uint8_t OldLibraryTransfer::buildPayload(std::uint8_t command, PayloadSlots data) {
    // A command of another stage (a request left over from an ended transfer) carries nothing.
    if (command != stageCommand())
        return 0;
    switch (m_stage) {
    case Stage::MassNames:
        return m_massNames.nextChunk(data);
    case Stage::LayerNames:
        return m_layerNames.nextChunk(data);
    case Stage::Records: {
        m_log.numbered(txt::startingProgram, m_record + 1);
        const ProgParam::Block& record = m_plan.records[m_record];
        std::copy(record.begin(), record.end(), data.begin());
        return static_cast<std::uint8_t>(record.size());
    }
    case Stage::Idle:
        break;
    }
    return 0;
}

TransferOutcome OldLibraryTransfer::acknowledged(std::uint8_t command, std::uint8_t value) {
    // Late answers, to a transfer already ended or to another stage, change nothing.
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

TransferOutcome OldLibraryTransfer::massNamesAcknowledged(std::uint8_t value) {
    if (value != kAck) {
        m_log.line(txt::massTransferError);
        abort();
        return TransferOutcome::Failed;
    }
    if (!m_massNames.allSent()) {
        m_link.raise(Request::OldBlockAChunk);
        return TransferOutcome::Running;
    }
    m_massNames.release();
    m_log.line(txt::massesDone);
    m_log.line(txt::startingLayers);
    m_stage = Stage::LayerNames;
    m_link.raise(Request::OldBlockBChunk);
    return TransferOutcome::Running;
}

TransferOutcome OldLibraryTransfer::layerNamesAcknowledged(std::uint8_t value) {
    if (value != kAck) {
        m_log.line(txt::layerTransferError);
        abort();
        return TransferOutcome::Failed;
    }
    if (!m_layerNames.allSent()) {
        m_link.raise(Request::OldBlockBChunk);
        return TransferOutcome::Running;
    }
    m_layerNames.release();
    m_record = 0;
    m_log.line(txt::layersDone);
    return startRecords();
}

TransferOutcome OldLibraryTransfer::startRecords() {
    // The first ten masses may have no layer at all while later ones do: there is no record
    // to send, and record 0 of the library is not one of this transfer's programs.
    if (m_plan.records.empty()) {
        m_log.line(txt::allProgramsDone);
        abort();
        return TransferOutcome::Finished;
    }
    m_stage = Stage::Records;
    m_link.raise(Request::OldLayerRecord);
    return TransferOutcome::Running;
}

TransferOutcome OldLibraryTransfer::recordAcknowledged(std::uint8_t value) {
    if (value != kAck) {
        // The same record again, for as long as the controller refuses it.
        m_log.numbered(txt::programRetry, m_record + 1);
        m_link.raise(Request::OldLayerRecord);
        return TransferOutcome::Running;
    }
    m_log.numbered(txt::programPrefix, m_record + 1, txt::programDone);
    if (m_record + 1 < m_plan.records.size()) {
        ++m_record;
        m_link.raise(Request::OldLayerRecord);
        return TransferOutcome::Running;
    }
    m_log.line(txt::allProgramsDone);
    abort();
    return TransferOutcome::Finished;
}

void OldLibraryTransfer::abort() {
    m_link.withdraw(Request::OldBlockAChunk);
    m_link.withdraw(Request::OldBlockBChunk);
    m_link.withdraw(Request::OldLayerRecord);
    m_massNames.release();
    m_layerNames.release();
    m_plan = TransferPlan{};
    m_record = 0;
    m_stage = Stage::Idle;
}

} // namespace krn
