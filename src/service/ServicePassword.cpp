#include "service/ServicePassword.h"

#include <cstddef>

namespace krn {

namespace {

// Takes as long for a near miss as for a wild guess.
bool sameText(std::string_view a, std::string_view b) {
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i]) ^
                      static_cast<unsigned char>(i < b.size() ? b[i] : ~a[i]);
    return difference == 0;
}

} // namespace

bool StoredServicePassword::accepts(const std::string& entered) const {
    const std::string stored = m_settings.readString(kSection, kKey, kDefault);
    // A key left empty closes the office rather than opening it to anyone.
    if (stored.empty())
        return false;
    if (stored.starts_with(kHashPrefix))
        return m_verifyHash && m_verifyHash(stored, entered);
    return sameText(stored, entered);
}

} // namespace krn
