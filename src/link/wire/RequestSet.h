#pragma once

#include "link/wire/Request.h"

#include <array>
#include <cstdint>
#include <optional>

namespace krn {

// The pending requests, one bit each. Raising a pending request again changes nothing, so a
// request is sent once however often it was raised before it went out.
class RequestSet {
public:
    void raise(Request request) { m_bits |= bit(request); }
    // For requests whose argument is given by the requester (cooler, press valve); the last
    // value given before the request is sent is the one sent.
    void raise(Request request, std::uint8_t argument);
    void clear(Request request) { m_bits &= ~bit(request); }
    void clearAll() { m_bits = 0; }

    bool isPending(Request request) const { return (m_bits & bit(request)) != 0; }
    bool empty() const { return m_bits == 0; }
    std::uint64_t bits() const { return m_bits; }

    // The most urgent pending request.
    std::optional<Request> first() const;

    std::uint8_t givenArgument(Request request) const;

private:
    static constexpr std::uint64_t bit(Request request) {
        return std::uint64_t{1} << static_cast<unsigned>(request);
    }

    std::uint64_t m_bits = 0;
    std::array<std::uint8_t, kRequestCount> m_arguments{};
};

} // namespace krn
