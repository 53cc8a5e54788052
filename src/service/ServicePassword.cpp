#include "service/ServicePassword.h"

#include "core/SecretText.h"

namespace krn {

bool StoredServicePassword::accepts(const std::string& entered) const {
    const std::string stored = m_settings.readString(kSection, kKey, kDefault);
    // A key left empty closes the office rather than opening it to anyone.
    if (stored.empty())
        return false;
    if (stored.starts_with(kHashPrefix))
        return m_verifyHash && m_verifyHash(stored, entered);
    return sameSecret(stored, entered);
}

} // namespace krn
