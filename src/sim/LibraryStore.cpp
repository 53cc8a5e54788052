/*
 * Holds the program library received by either of two transfers. The older one writes raw bytes
 * into an 8192-byte memory image, and every write re-parses the mass and layer name blocks from
 * their fixed addresses. The newer one gathers 66-byte chunks into m_block until a block of
 * 19-byte name slots is complete: first the mass names, then one layer block per mass in order.
 * The record and chunk counters number the pieces of the current transfer.
 */
#include "sim/LibraryStore.h"

#include <algorithm>
#include <optional>

namespace krn::sim {

namespace {

constexpr std::size_t kMemorySize = 8192;
constexpr std::uint8_t kErased = 0xFF;
constexpr std::uint8_t kEndMarker = 1;
constexpr std::size_t kSlotSize = 19;
constexpr std::size_t kChunkSize = 66;
constexpr std::size_t kMassBlockAddress = 5800;
constexpr std::size_t kLayerBlockAddress = 5991;
constexpr std::size_t kLayerSectionSize = 210;
constexpr std::size_t kOldMassLimit = 10;
constexpr std::size_t kNewMassLimit = 23;
constexpr std::size_t kLayersPerMass = 11;

// The names of a block of 19-byte slots, up to an end marker, an erased slot or `limit`.
std::vector<std::string> slotNames(std::span<const std::uint8_t> block, std::size_t limit) {
    std::vector<std::string> names;
    for (std::size_t offset = 0; offset + kSlotSize <= block.size() && names.size() < limit;
         offset += kSlotSize) {
        const auto slot = block.subspan(offset, kSlotSize);
        if (slot[0] == kEndMarker || slot[0] == kErased)
            break;
        // A name ends at its first zero byte, or fills all 19 bytes when there is none.
        const auto end = std::find(slot.begin(), slot.end(), std::uint8_t{0});
        names.emplace_back(slot.begin(), end);
    }
    return names;
}

// The number of slots before the end marker, once the block holds it.
std::optional<std::size_t> completedSlots(std::span<const std::uint8_t> block, std::size_t limit) {
    for (std::size_t slot = 0; slot * kSlotSize < block.size(); ++slot) {
        if (block[slot * kSlotSize] == kEndMarker || slot == limit)
            return slot;
    }
    return std::nullopt;
}

} // namespace

bool LibraryStore::writeMemory(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2)
        return false;
    // Little-endian: the bytes 0x10 0x17 give address 0x1710, which is 5904.
    const std::size_t address = payload[0] | (payload[1] << 8);
    const auto bytes = payload.subspan(2);
    // A write running past 8192 bytes is refused whole and nothing is copied.
    if (address + bytes.size() > kMemorySize)
        return false;
    // A transfer starts with the first mass name: the old library goes.
    if (address == kMassBlockAddress || m_memory.empty()) {
        // Erased bytes read as empty slots, so names from a previous library never survive into
        // this one.
        m_memory.assign(kMemorySize, kErased);
        m_library = {};
        beginTransfer();
    }
    std::copy(bytes.begin(), bytes.end(), m_memory.begin() + static_cast<std::ptrdiff_t>(address));
    parseMemoryImage();
    return true;
}

void LibraryStore::beginTransfer() {
    m_recordsTaken = 0;
    m_chunksTaken = 0;
}

TransferPiece LibraryStore::nextMassChunk() const {
    return {TransferPiece::Kind::Chunk, m_massBlockDone ? 1 : m_chunksTaken + 1};
}

void LibraryStore::parseMemoryImage() {
    const std::span<const std::uint8_t> image(m_memory);
    const auto massNames =
        slotNames(image.subspan(kMassBlockAddress, kOldMassLimit * kSlotSize), kOldMassLimit);
    m_library.masses.clear();
    for (std::size_t i = 0; i < massNames.size(); ++i) {
        StoredMass mass{massNames[i], {}};
        const auto section =
            image.subspan(kLayerBlockAddress + i * kLayerSectionSize, kLayerSectionSize);
        const auto layerNames = slotNames(section, kLayersPerMass);
        for (std::size_t k = 0; k < layerNames.size(); ++k)
            mass.layers.push_back({layerNames[k], static_cast<std::uint8_t>(i * 11 + k + 1)});
        m_library.masses.push_back(std::move(mass));
    }
}

bool LibraryStore::storeRecord(std::span<const std::uint8_t> payload) {
    LayerRecord record{};
    if (payload.size() != record.size())
        return false;
    std::copy(payload.begin(), payload.end(), record.begin());
    // Keyed by the record's last byte. A record whose number is already held replaces the old one
    // and still counts as taken.
    m_library.records[record.back()] = record;
    ++m_recordsTaken;
    return true;
}

std::uint8_t LibraryStore::takeChunk(std::span<const std::uint8_t> payload) {
    // An empty chunk is accepted and counted though it adds no bytes; any other length but 66 asks
    // for that chunk again.
    if (!payload.empty() && payload.size() != kChunkSize)
        return kChunkRepeat;
    m_block.insert(m_block.end(), payload.begin(), payload.end());
    ++m_chunksTaken;
    return kChunkMore;
}

std::uint8_t LibraryStore::takeMassChunk(std::span<const std::uint8_t> payload) {
    // The first chunk after a complete mass block opens a new transfer and restarts the count. The
    // flag starts true, so this also holds for the very first chunk.
    if (m_massBlockDone) {
        m_block.clear();
        m_massBlockDone = false;
        beginTransfer();
    }
    if (takeChunk(payload) == kChunkRepeat)
        return kChunkRepeat;
    // The block is complete once an end marker heads a slot or 23 slots are present: seven chunks
    // (462 bytes) without a marker reach slot 23 at byte 437.
    const auto slots = completedSlots(m_block, kNewMassLimit);
    if (!slots)
        return kChunkMore;
    // The new mass names replace the whole library, records included.
    m_library = {};
    for (const std::string& name : slotNames(m_block, *slots))
        m_library.masses.push_back({name, {}});
    m_block.clear();
    m_massBlockDone = true;
    m_nextLayerMass = 0;
    return kChunkComplete;
}

std::uint8_t LibraryStore::takeLayerChunk(std::span<const std::uint8_t> payload) {
    if (takeChunk(payload) == kChunkRepeat)
        return kChunkRepeat;
    const auto slots = completedSlots(m_block, kLayersPerMass);
    if (!slots)
        return kChunkMore;
    const std::size_t massIndex = m_nextLayerMass++;
    // A layer block beyond the last mass is consumed and answered complete, but it is stored
    // nowhere.
    if (massIndex < m_library.masses.size()) {
        auto& layers = m_library.masses[massIndex].layers;
        const auto names = slotNames(m_block, *slots);
        for (std::size_t k = 0; k < names.size(); ++k)
            layers.push_back({names[k], static_cast<std::uint8_t>(massIndex * 11 + k)});
    }
    m_block.clear();
    return kChunkComplete;
}

} // namespace krn::sim
