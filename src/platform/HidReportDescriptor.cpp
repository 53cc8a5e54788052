/*
 * Walks a HID report descriptor item by item, tracking the global Report Size, Report Count and
 * Report ID, with Push and Pop. It adds the bits of each Input and Output main item to the total
 * of the current report ID. Only the input total of ID 2 and the output total of ID 1 are turned
 * into lengths.
 */
#include "platform/HidReportDescriptor.h"

#include <array>
#include <vector>

namespace krn {

namespace {

// The global items that size the reports, saved and restored by Push and Pop.
struct Globals {
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

// Item prefixes with their two size bits cleared, leaving only type and tag, as item() receives
// them.
enum Tag : std::uint8_t {
    MainInput = 0x80,
    MainOutput = 0x90,
    GlobalReportSize = 0x74,
    GlobalReportId = 0x84,
    GlobalReportCount = 0x94,
    GlobalPush = 0xA4,
    GlobalPop = 0xB4,
};

constexpr std::uint8_t kLongItemPrefix = 0xFE;

// Item data is little-endian; for example, the bytes 0x40 0x00 give 64. At most four bytes are
// ever passed, which fits the 32-bit value.
std::uint32_t itemValue(std::span<const std::uint8_t> data) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < data.size(); ++i)
        value |= std::uint32_t{data[i]} << (8 * i);
    return value;
}

class LengthCounter {
public:
    void item(std::uint8_t tag, std::uint32_t value) {
        switch (tag) {
        case GlobalReportSize:
            m_globals.reportSize = value;
            break;
        case GlobalReportCount:
            m_globals.reportCount = value;
            break;
        case GlobalReportId:
            m_globals.reportId = value;
            break;
        case GlobalPush:
            m_stack.push_back(m_globals);
            break;
        case GlobalPop:
            pop();
            break;
        case MainInput:
            add(m_inputBits);
            break;
        case MainOutput:
            add(m_outputBits);
            break;
        default:
            break;
        }
    }

    HidReportLengths lengths() const {
        return {bytes(m_inputBits[kHidInputReportId]), bytes(m_outputBits[kHidOutputReportId])};
    }

private:
    using BitsPerId = std::array<std::uint64_t, 256>;

    // A Pop with nothing pushed is ignored and the current globals stay in force.
    void pop() {
        if (m_stack.empty())
            return;
        m_globals = m_stack.back();
        m_stack.pop_back();
    }

    void add(BitsPerId& bits) const {
        // Report IDs above 255 are ignored. Items before any Report ID count toward ID 0, which
        // lengths() never reads.
        if (m_globals.reportId < bits.size())
            bits[m_globals.reportId] += std::uint64_t{m_globals.reportSize} * m_globals.reportCount;
    }

    // Rounds up to whole bytes and adds the ID byte. For example, a count of 64 with size 8 is 512
    // bits, giving 64 + 1 = 65 bytes; a report with no bits stays 0.
    static std::size_t bytes(std::uint64_t bits) {
        return bits == 0 ? 0 : static_cast<std::size_t>((bits + 7) / 8 + 1);
    }

    Globals m_globals;
    std::vector<Globals> m_stack;
    BitsPerId m_inputBits{};
    BitsPerId m_outputBits{};
};

} // namespace

HidReportLengths furnaceReportLengths(std::span<const std::uint8_t> descriptor) {
    LengthCounter counter;
    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at];
        if (prefix == kLongItemPrefix) {
            // Long items carry no sizes; skip prefix, size, tag and data.
            if (at + 1 >= descriptor.size())
                break;
            // Byte at+1 is a long item's data size; the item spans that many bytes plus the
            // prefix, size and tag bytes.
            at += 3 + std::size_t{descriptor[at + 1]};
            continue;
        }
        // Size code 3 means four data bytes; codes 0, 1 and 2 mean that many bytes.
        const std::size_t size = (prefix & 0x03) == 3 ? 4 : (prefix & 0x03);
        // An item whose data would run past the end stops the parse, and the totals gathered so
        // far are returned.
        if (at + 1 + size > descriptor.size())
            break;
        counter.item(static_cast<std::uint8_t>(prefix & 0xFC),
                     itemValue(descriptor.subspan(at + 1, size)));
        at += 1 + size;
    }
    return counter.lengths();
}

} // namespace krn
