#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace krn {

// One layer's stage parameters: the 42-byte block that program files store and the controller
// receives. Twenty 16-bit values (little-endian in the block), a flags byte and a number byte.
struct ProgParam {
    static constexpr std::size_t kValueCount = 20;
    static constexpr std::size_t kBlockSize = 42;
    // flags bit 7: the layer is a pressing layer.
    static constexpr std::uint8_t kPressingFlag = 0x80;
    // flags value 1 in a firing layer: parameter 19 is a time into the firing hold.
    static constexpr std::uint8_t kVacuumOffIsTime = 0x01;

    using Values = std::array<std::uint16_t, kValueCount>;
    using Block = std::array<std::uint8_t, kBlockSize>;

    Values values{};
    std::uint8_t flags = 0;
    // Row number + 1 after a load, 0 for a layer made in the editor.
    std::uint8_t number = 0;

    bool isPressing() const { return (flags & kPressingFlag) != 0; }

    Block toBlock() const;
    static ProgParam fromBlock(std::span<const std::uint8_t, kBlockSize> block);

    // A new pressing layer carries the pressing defaults; a new firing layer is all zeros.
    static ProgParam newPressingLayer();

    bool operator==(const ProgParam&) const = default;
};

} // namespace krn
