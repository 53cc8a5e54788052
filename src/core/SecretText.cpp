/*
 * Compares a stored secret with typed text using a loop whose length depends only on the stored
 * text.
 */
#include "core/SecretText.h"

#include <cstddef>

namespace krn {

bool sameSecret(std::string_view stored, std::string_view entered) {
    unsigned difference = stored.size() == entered.size() ? 0u : 1u;
    // A missing typed byte is compared as the stored byte's complement, which always differs.
    for (std::size_t i = 0; i < stored.size(); ++i)
        difference |= static_cast<unsigned char>(stored[i]) ^
                      static_cast<unsigned char>(i < entered.size() ? entered[i] : ~stored[i]);
    return difference == 0;
}

} // namespace krn
