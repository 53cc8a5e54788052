#include "sim/LibraryStore.h"

#include <algorithm>
#include <optional>

namespace krn::sim {

namespace {

constexpr std::size_t memorySize = 8192;
constexpr std::uint8_t erased = 0xFF;
constexpr std::uint8_t endMarker = 1;
constexpr std::size_t slotSize = 19;
constexpr std::size_t chunkSize = 66;
constexpr std::size_t massBlockAddress = 5800;
constexpr std::size_t layerBlockAddress = 5991;
constexpr std::size_t layerSectionSize = 210;
constexpr std::size_t oldMassLimit = 10;
constexpr std::size_t newMassLimit = 23;
constexpr std::size_t layersPerMass = 11;

// The names of a block of 19-byte slots, up to an end marker, an erased slot or `limit`.
std::vector<std::string> slotNames(std::span<const std::uint8_t> block, std::size_t limit) {
    std::vector<std::string> names;
    for (std::size_t offset = 0; offset + slotSize <= block.size() && names.size() < limit;
         offset += slotSize) {
        const auto slot = block.subspan(offset, slotSize);
        if (slot[0] == endMarker || slot[0] == erased)
            break;
        const auto end = std::find(slot.begin(), slot.end(), std::uint8_t{0});
        names.emplace_back(slot.begin(), end);
    }
    return names;
}

// The number of slots before the end marker, once the block holds it.
std::optional<std::size_t> completedSlots(std::span<const std::uint8_t> block, std::size_t limit) {
    for (std::size_t slot = 0; slot * slotSize < block.size(); ++slot) {
        if (block[slot * slotSize] == endMarker || slot == limit)
            return slot;
    }
    return std::nullopt;
}

} // namespace

bool LibraryStore::writeMemory(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2)
        return false;
    const std::size_t address = payload[0] | (payload[1] << 8);
    const auto bytes = payload.subspan(2);
    if (address + bytes.size() > memorySize)
        return false;
    // A transfer starts with the first mass name: the old library goes.
    if (address == massBlockAddress || m_memory.empty()) {
        m_memory.assign(memorySize, erased);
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
        slotNames(image.subspan(massBlockAddress, oldMassLimit * slotSize), oldMassLimit);
    m_library.masses.clear();
    for (std::size_t i = 0; i < massNames.size(); ++i) {
        StoredMass mass{massNames[i], {}};
        const auto section =
            image.subspan(layerBlockAddress + i * layerSectionSize, layerSectionSize);
        const auto layerNames = slotNames(section, layersPerMass);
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
    m_library.records[record.back()] = record;
    ++m_recordsTaken;
    return true;
}

std::uint8_t LibraryStore::takeChunk(std::span<const std::uint8_t> payload) {
    if (!payload.empty() && payload.size() != chunkSize)
        return chunkRepeat;
    m_block.insert(m_block.end(), payload.begin(), payload.end());
    ++m_chunksTaken;
    return chunkMore;
}

std::uint8_t LibraryStore::takeMassChunk(std::span<const std::uint8_t> payload) {
    if (m_massBlockDone) {
        m_block.clear();
        m_massBlockDone = false;
        beginTransfer();
    }
    if (takeChunk(payload) == chunkRepeat)
        return chunkRepeat;
    const auto slots = completedSlots(m_block, newMassLimit);
    if (!slots)
        return chunkMore;
    m_library = {};
    for (const std::string& name : slotNames(m_block, *slots))
        m_library.masses.push_back({name, {}});
    m_block.clear();
    m_massBlockDone = true;
    m_nextLayerMass = 0;
    return chunkComplete;
}

std::uint8_t LibraryStore::takeLayerChunk(std::span<const std::uint8_t> payload) {
    if (takeChunk(payload) == chunkRepeat)
        return chunkRepeat;
    const auto slots = completedSlots(m_block, layersPerMass);
    if (!slots)
        return chunkMore;
    const std::size_t massIndex = m_nextLayerMass++;
    if (massIndex < m_library.masses.size()) {
        auto& layers = m_library.masses[massIndex].layers;
        const auto names = slotNames(m_block, *slots);
        for (std::size_t k = 0; k < names.size(); ++k)
            layers.push_back({names[k], static_cast<std::uint8_t>(massIndex * 11 + k)});
    }
    m_block.clear();
    return chunkComplete;
}

} // namespace krn::sim
