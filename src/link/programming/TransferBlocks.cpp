#include "link/programming/TransferBlocks.h"

#include "core/TextEncoding.h"

#include <algorithm>

namespace krn {

void appendNameSlot(ByteBlock& block, const std::string& utf8Name) {
    // Every character has exactly one byte in Windows-1251 ('?' stands for those without a
    // form), so cutting bytes cuts whole characters.
    const std::string ansi = encoding::toCp1251(utf8Name);
    const std::size_t length = std::min(ansi.size(), kNameSlotSize - 1);
    const std::size_t start = block.size();
    block.resize(start + kNameSlotSize, 0);
    std::copy_n(ansi.begin(), length, block.begin() + static_cast<std::ptrdiff_t>(start));
}

ByteBlock massNameBlock(std::span<const std::string> names, bool closed) {
    ByteBlock block;
    block.reserve(names.size() * kNameSlotSize + 1);
    for (const std::string& name : names)
        appendNameSlot(block, name);
    if (closed)
        block.push_back(kBlockEnd);
    return block;
}

ByteBlock layerNameBlock(std::span<const std::string> names) {
    return massNameBlock(names, true);
}

ByteBlock sectionedLayerNameBlock(std::span<const std::vector<std::string>> layerNamesPerMass) {
    ByteBlock block;
    for (const std::vector<std::string>& names : layerNamesPerMass) {
        ByteBlock section = layerNameBlock(names);
        // A library keeps at most 11 layers a mass, so a section never overflows; cutting
        // keeps the next mass's section at its address even if one did.
        section.resize(kOldLayerSectionSize, 0);
        block.insert(block.end(), section.begin(), section.end());
    }
    return block;
}

} // namespace krn
