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

// The library transfer of the older controllers (model codes 13 and 14): the mass-name block
// into controller memory at 5800 (command 9), the layer-name block at 5991 (command 8), both in
// 20-byte chunks, then every layer record (command 6). Each step is acknowledged with 0x55.
class OldLibraryTransfer {
public:
    static constexpr std::uint8_t kAck = 0x55;
    static constexpr std::uint16_t kMassNameAddress = 5800;
    static constexpr std::uint16_t kLayerNameAddress = 5991;

    OldLibraryTransfer(FurnaceLink& link, TransferLog& log)
        : m_link(link)
        , m_log(log) {}

    // The transfer needs a mass and a layer in the library.
    static bool hasSomethingToSend(const ProgramLibrary& library);
    // Starts with the first ten masses; false, starting nothing, when there is nothing to send.
    bool start(ProgramLibrary& library);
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
    TransferOutcome startRecords();
    std::uint8_t stageCommand() const;

    FurnaceLink& m_link;
    TransferLog& m_log;
    Stage m_stage = Stage::Idle;
    TransferPlan m_plan;
    AddressedBlock m_massNames;
    AddressedBlock m_layerNames;
    std::size_t m_record = 0;
};

} // namespace krn
