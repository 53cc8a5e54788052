#pragma once

#include <cstdint>
#include <span>

namespace krn {

// Where framed commands go: the open transport, or a test's recorder.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
};

} // namespace krn
