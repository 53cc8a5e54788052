/*
 * Pending requests are bits of one 64-bit mask indexed by enum value, with a per-request argument
 * slot beside it.
 */
#include "link/wire/RequestSet.h"

#include <bit>

namespace krn {

void RequestSet::raise(Request request, std::uint8_t argument) {
    m_arguments[static_cast<std::size_t>(request)] = argument;
    raise(request);
}

std::optional<Request> RequestSet::first() const {
    if (m_bits == 0)
        return std::nullopt;
    // The lowest set bit has the highest precedence. For example, bits 0b10100 give request 2.
    return static_cast<Request>(std::countr_zero(m_bits));
}

std::uint8_t RequestSet::givenArgument(Request request) const {
    return m_arguments[static_cast<std::size_t>(request)];
}

} // namespace krn
