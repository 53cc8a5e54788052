#pragma once

#include "link/programming/BlockChunks.h"
#include "link/programming/LibraryTransfer.h"

#include <cstddef>
#include <cstdint>

namespace krn {

class ProgramLibrary;

// The library transfer of the newer controllers (model codes 15 and above): the mass-name block
// (command 110), then one layer-name block per mass (command 111), both in 66-byte chunks, then
// every layer record (command 112). The requests stay raised, so one chunk or record follows the
// reply to the last. The controller answers 1 when it has a whole block or record and 3 to have
// a chunk again; a record answered otherwise goes again.
class NewLibraryTransfer final : public LibraryTransfer {
public:
    NewLibraryTransfer(FurnaceLink& link, TransferLog& log);

    // Starts with the first 23 masses of the library (any number, none included).
    void start(ProgramLibrary& library);

private:
    std::uint8_t nameChunk(TransferStage stage, PayloadSlots data) override;
    TransferOutcome namesAnswered(TransferStage stage, StepAnswer answer) override;
    void releaseNames() override;
    void loadLayerNames();

    PaddedChunks m_block;
    std::size_t m_mass = 0;
};

} // namespace krn
