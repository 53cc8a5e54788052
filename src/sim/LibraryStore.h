#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace krn::sim {

// One layer's 42-byte parameter record: twenty 16-bit values, flags, number.
using LayerRecord = std::array<std::uint8_t, 42>;

struct StoredLayer {
    std::string name; // bytes as transferred (Windows-1251)
    std::uint8_t number = 0;
};

struct StoredMass {
    std::string name; // bytes as transferred (Windows-1251)
    std::vector<StoredLayer> layers;
};

// The program library in the controller's memory, as the panel would offer it.
struct StoredLibrary {
    std::vector<StoredMass> masses;
    std::map<std::uint8_t, LayerRecord> records; // by program number
};

// A record of either transfer, or a name chunk of the newer one, numbered from 1 within its
// transfer in the order sent. One sent again after a refusal keeps its number.
struct TransferPiece {
    enum class Kind : std::uint8_t { Record, Chunk };
    Kind kind = Kind::Record;
    std::uint32_t number = 0;
};

// Receives the library transfers and keeps what they carried. Two ways exist: the older one
// writes name blocks into a memory image at fixed addresses (then records one by one), the
// newer one sends name blocks in 66-byte chunks (then records). Either replaces the library.
class LibraryStore {
public:
    static constexpr std::uint8_t kOldAck = 0x55;
    static constexpr std::uint8_t kOldRefusal = 0xAA;
    static constexpr std::uint8_t kChunkMore = 0;     // newer transfer: send the next chunk
    static constexpr std::uint8_t kChunkComplete = 1; // newer transfer: the block is whole
    static constexpr std::uint8_t kChunkRepeat = 3;   // newer transfer: send that chunk again

    // Older transfer, name blocks: a 16-bit address and up to 20 bytes. False when refused.
    bool writeMemory(std::span<const std::uint8_t> payload);
    // Either transfer, a layer record. False when it is not a whole record.
    bool storeRecord(std::span<const std::uint8_t> payload);
    // Newer transfer: a chunk of the mass-name block, and of one mass's layer-name block.
    std::uint8_t takeMassChunk(std::span<const std::uint8_t> payload);
    std::uint8_t takeLayerChunk(std::span<const std::uint8_t> payload);

    // What the next record or chunk would be. A transfer begins with the older one's write at
    // the mass-name address (or its very first write), or with the newer one's mass-name chunk
    // that follows a whole mass-name block (or comes first of all); the newer transfer's
    // chunks count on from the mass names through every layer-name block.
    TransferPiece nextRecord() const { return {TransferPiece::Kind::Record, m_recordsTaken + 1}; }
    TransferPiece nextMassChunk() const;
    TransferPiece nextLayerChunk() const { return {TransferPiece::Kind::Chunk, m_chunksTaken + 1}; }

    const StoredLibrary& library() const { return m_library; }

private:
    void beginTransfer();
    void parseMemoryImage();
    std::uint8_t takeChunk(std::span<const std::uint8_t> payload);

    std::vector<std::uint8_t> m_memory;
    std::vector<std::uint8_t> m_block;
    bool m_massBlockDone = true;
    std::size_t m_nextLayerMass = 0;
    std::uint32_t m_recordsTaken = 0; // in this transfer
    std::uint32_t m_chunksTaken = 0;  // in this transfer
    StoredLibrary m_library;
};

} // namespace krn::sim
