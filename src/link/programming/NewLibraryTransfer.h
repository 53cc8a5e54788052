#pragma once

#include "link/programming/BlockChunks.h"
#include "link/programming/LibraryTransfer.h"
#include "link/programming/TransferLog.h"
#include "link/programming/TransferPlan.h"

#include <cstddef>
#include <cstdint>

namespace krn {

class FurnaceLink;
class ProgramLibrary;

// The library transfer of the newer controllers (model codes 15 and above): the mass-name block
// (command 110), then one layer-name block per mass (command 111), both in 66-byte chunks, then
// every layer record (command 112). The requests stay raised, so one chunk or record follows the
// reply to the last. The controller answers 1 when it has a whole block or record and 3 to have
// a chunk again; a record answered otherwise goes again.
class NewLibraryTransfer {
public:
    static constexpr std::uint8_t kComplete = 1;
    static constexpr std::uint8_t kRepeat = 3;

    NewLibraryTransfer(FurnaceLink& link, TransferLog& log)
        : m_link(link)
        , m_log(log) {}

    // Starts with the first 23 masses of the library (any number, none included).
    void start(ProgramLibrary& library);
    bool running() const { return m_stage != Stage::Idle; }

    std::uint8_t buildPayload(std::uint8_t command, PayloadSlots data);
    TransferOutcome acknowledged(std::uint8_t command, std::uint8_t value);
    // Ends the transfer at once: its requests are withdrawn, its blocks released.
    void abort();

private:
    enum class Stage : std::uint8_t { Idle, MassNames, LayerNames, Records };

    TransferOutcome massNamesAcknowledged(std::uint8_t value);
    TransferOutcome layerNamesAcknowledged(std::uint8_t value);
    TransferOutcome recordAcknowledged(std::uint8_t value);
    void loadLayerNames();
    std::uint8_t stageCommand() const;

    FurnaceLink& m_link;
    TransferLog& m_log;
    Stage m_stage = Stage::Idle;
    TransferPlan m_plan;
    PaddedChunks m_block;
    std::size_t m_mass = 0;
    std::size_t m_record = 0;
};

} // namespace krn
