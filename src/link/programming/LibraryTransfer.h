#pragma once

#include "core/TextPair.h"
#include "link/programming/BlockChunks.h"
#include "link/programming/TransferLog.h"
#include "link/programming/TransferPlan.h"
#include "link/programming/TransferStages.h"

#include <cstddef>
#include <cstdint>

namespace krn {

class FurnaceLink;

// Where a library transfer stands after a reply.
enum class TransferOutcome : std::uint8_t {
    Running,  // more is to be sent
    Finished, // the controller has the whole library
    Failed,   // the controller refused a block; the transfer is over
    Ignored,  // the reply belongs to no step under way (a late answer); nothing changed
};

// What both library transfers do alike, driven by their table of stages: the stage under way and
// its request, the records one after the other, and the end of the transfer. How the name
// blocks go is each controller generation's own.
class LibraryTransfer {
public:
    LibraryTransfer(const LibraryTransfer&) = delete;
    LibraryTransfer& operator=(const LibraryTransfer&) = delete;

    bool running() const { return m_stage != TransferStage::Idle; }

    std::uint8_t buildPayload(std::uint8_t command, PayloadSlots data);
    TransferOutcome acknowledged(std::uint8_t command, std::uint8_t value);
    // Ends the transfer at once: its requests are withdrawn, its blocks released.
    void abort();

protected:
    LibraryTransfer(FurnaceLink& link, TransferLog& log, const StageTable& stages)
        : m_link(link)
        , m_log(log)
        , m_stages(stages) {}
    ~LibraryTransfer() = default;

    // Takes the plan and starts with the mass names.
    void begin(TransferPlan plan);
    const TransferPlan& plan() const { return m_plan; }
    TransferLog& log() { return m_log; }
    // Leaves the stage under way for the next one: the old stage's request goes, the new one's
    // is raised.
    void enter(TransferStage next);
    // The next step of the stage under way goes out.
    void sendNext();
    // After the names, the records; a transfer without one is finished here.
    TransferOutcome startRecords();
    TransferOutcome fail(const TextPair& line);

private:
    virtual std::uint8_t nameChunk(TransferStage stage, PayloadSlots data) = 0;
    virtual TransferOutcome namesAnswered(TransferStage stage, StepAnswer answer) = 0;
    virtual void releaseNames() = 0;

    const StageRow* rowUnderWay(std::uint8_t command) const;
    const StageRow* rowOf(TransferStage stage) const;
    std::uint8_t recordPayload(PayloadSlots data);
    TransferOutcome recordAnswered(StepAnswer answer);
    TransferOutcome finish();

    FurnaceLink& m_link;
    TransferLog& m_log;
    const StageTable& m_stages;
    TransferStage m_stage = TransferStage::Idle;
    TransferPlan m_plan;
    std::size_t m_record = 0;
};

} // namespace krn
