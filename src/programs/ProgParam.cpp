/*
 * Converts a layer between its fields and the 42-byte block: twenty values low byte first, then
 * flags at byte 40 and number at byte 41. `fromBlock` reverses `toBlock` exactly.
 */
#include "programs/ProgParam.h"

#include "programs/ParamLimits.h"

namespace krn {

ProgParam::Block ProgParam::toBlock() const {
    Block block{};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        // For 700 = 0x02BC, the low byte 0xBC goes first and 0x02 follows.
        block[2 * i] = static_cast<std::uint8_t>(values[i] & 0xFF);
        block[2 * i + 1] = static_cast<std::uint8_t>(values[i] >> 8);
    }
    block[40] = flags;
    block[41] = number;
    return block;
}

ProgParam ProgParam::fromBlock(std::span<const std::uint8_t, kBlockSize> block) {
    ProgParam param;
    for (std::size_t i = 0; i < kValueCount; ++i)
        param.values[i] = static_cast<std::uint16_t>(block[2 * i] | (block[2 * i + 1] << 8));
    param.flags = block[40];
    param.number = block[41];
    return param;
}

ProgParam ProgParam::newPressingLayer() {
    ProgParam param;
    param.flags = kPressingFlag;
    for (std::size_t i = 0; i < kPressingDefaults.size(); ++i)
        param.values[i] = kPressingDefaults[i];
    return param;
}

} // namespace krn
