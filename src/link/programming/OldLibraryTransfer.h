#pragma once

#include "link/programming/BlockChunks.h"
#include "link/programming/LibraryTransfer.h"

#include <cstdint>

namespace krn {

class ProgramLibrary;

// The library transfer of the older controllers (model codes 13 and 14): the mass-name block
// into controller memory at 5800 (command 9), the layer-name block at 5991 (command 8), both in
// 20-byte chunks, then every layer record (command 6). Each step is acknowledged with 0x55; a
// refused chunk ends the transfer, a refused record goes again.
class OldLibraryTransfer final : public LibraryTransfer {
public:
    static constexpr std::uint16_t kMassNameAddress = 5800;
    static constexpr std::uint16_t kLayerNameAddress = 5991;

    OldLibraryTransfer(FurnaceLink& link, TransferLog& log);

    // The transfer needs a mass and a layer in the library.
    static bool hasSomethingToSend(const ProgramLibrary& library);
    // Starts with the first ten masses; false, starting nothing, when there is nothing to send.
    bool start(ProgramLibrary& library);

private:
    std::uint8_t nameChunk(TransferStage stage, PayloadSlots data) override;
    TransferOutcome namesAnswered(TransferStage stage, StepAnswer answer) override;
    void releaseNames() override;

    AddressedBlock& block(TransferStage stage) {
        return stage == TransferStage::MassNames ? m_massNames : m_layerNames;
    }

    AddressedBlock m_massNames;
    AddressedBlock m_layerNames;
};

} // namespace krn
