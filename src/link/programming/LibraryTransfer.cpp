#include "link/programming/LibraryTransfer.h"

#include "core/texts/TransferTexts.h"
#include "link/wire/FurnaceLink.h"

#include <algorithm>
#include <utility>

namespace krn {

namespace txt = texts::transfer;

void LibraryTransfer::begin(TransferPlan plan) {
    m_plan = std::move(plan);
    m_record = 0;
    enter(TransferStage::MassNames);
}

const StageRow* LibraryTransfer::rowOf(TransferStage stage) const {
    const auto* found = std::find_if(m_stages.begin(), m_stages.end(),
                                     [stage](const StageRow& row) { return row.stage == stage; });
    return found == m_stages.end() ? nullptr : found;
}

// A command of another stage is a request left over from an ended transfer or a late answer.
const StageRow* LibraryTransfer::rowUnderWay(std::uint8_t command) const {
    const StageRow* row = rowOf(m_stage);
    return row && code(row->command) == command ? row : nullptr;
}

void LibraryTransfer::enter(TransferStage next) {
    if (const StageRow* left = rowOf(m_stage))
        m_link.withdraw(left->request);
    m_stage = next;
    if (const StageRow* entered = rowOf(next))
        m_link.raise(entered->request);
}

// A request that stays raised sends the next step by itself; one cleared when sent is raised
// again.
void LibraryTransfer::sendNext() {
    const StageRow* row = rowOf(m_stage);
    if (row && !requestInfo(row->request).stays)
        m_link.raise(row->request);
}

std::uint8_t LibraryTransfer::buildPayload(std::uint8_t command, PayloadSlots data) {
    const StageRow* row = rowUnderWay(command);
    if (!row)
        return 0;
    if (row->stage == TransferStage::Records)
        return recordPayload(data);
    return nameChunk(row->stage, data);
}

TransferOutcome LibraryTransfer::acknowledged(std::uint8_t command, std::uint8_t value) {
    const StageRow* row = rowUnderWay(command);
    if (!row)
        return TransferOutcome::Ignored;
    const StepAnswer answer = row->answers.answer(value);
    if (row->stage == TransferStage::Records)
        return recordAnswered(answer);
    return namesAnswered(row->stage, answer);
}

std::uint8_t LibraryTransfer::recordPayload(PayloadSlots data) {
    m_log.numbered(txt::kStartingProgram, m_record + 1);
    const ProgParam::Block& record = m_plan.records[m_record];
    std::copy(record.begin(), record.end(), data.begin());
    return static_cast<std::uint8_t>(record.size());
}

TransferOutcome LibraryTransfer::startRecords() {
    m_record = 0;
    // The masses taken may have no layer at all: there is no record to send, and record 0 of
    // the library is not one of this transfer's programs.
    if (m_plan.records.empty())
        return finish();
    enter(TransferStage::Records);
    return TransferOutcome::Running;
}

TransferOutcome LibraryTransfer::recordAnswered(StepAnswer answer) {
    if (answer != StepAnswer::Advance) {
        // The same record again, for as long as the controller refuses it.
        m_log.numbered(txt::kProgramRetry, m_record + 1);
        sendNext();
        return TransferOutcome::Running;
    }
    m_log.numbered(txt::kProgramPrefix, m_record + 1, txt::kProgramDone);
    if (m_record + 1 < m_plan.records.size()) {
        ++m_record;
        sendNext();
        return TransferOutcome::Running;
    }
    return finish();
}

TransferOutcome LibraryTransfer::finish() {
    m_log.line(txt::kAllProgramsDone);
    abort();
    return TransferOutcome::Finished;
}

TransferOutcome LibraryTransfer::fail(const TextPair& line) {
    m_log.line(line);
    abort();
    return TransferOutcome::Failed;
}

void LibraryTransfer::abort() {
    for (const StageRow& row : m_stages)
        m_link.withdraw(row.request);
    releaseNames();
    m_plan = TransferPlan{};
    m_record = 0;
    m_stage = TransferStage::Idle;
}

} // namespace krn
