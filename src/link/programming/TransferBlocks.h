#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krn {

using ByteBlock = std::vector<std::uint8_t>;

// A name in the controller's memory: Windows-1251 bytes, NUL-terminated, in a 19-byte slot. A
// name of up to 18 characters fits whole; a longer one (possible only from a file) is cut to
// 18 so the terminator always stays.
inline constexpr std::size_t kNameSlotSize = 19;
// Closes a list of names.
inline constexpr std::uint8_t kBlockEnd = 1;
// The older controllers' section of one mass's layer names: 11 slots and the end byte.
inline constexpr std::size_t kOldLayerSectionSize = 210;

void appendNameSlot(ByteBlock& block, const std::string& utf8Name);

// The mass names in slots, then the end byte when `closed`.
ByteBlock massNameBlock(std::span<const std::string> names, bool closed);
// One mass's layer names in slots, then the end byte.
ByteBlock layerNameBlock(std::span<const std::string> names);
// Older transfer: one 210-byte section per mass, each its layer names and the end byte, the
// rest of the section zero.
ByteBlock sectionedLayerNameBlock(std::span<const std::vector<std::string>> layerNamesPerMass);

} // namespace krn
