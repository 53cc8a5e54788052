/*
 * Hashes and checks passwords with libsodium's Argon2id at its interactive limits. If sodium_init
 * fails in the constructor, hash returns nullopt and verify returns false; needsRehash and cost do
 * not consult m_ready.
 */
#include "platform/native/SodiumPasswordHasher.h"

#include <sodium.h>

namespace krn {

SodiumPasswordHasher::SodiumPasswordHasher()
    : m_ready(sodium_init() >= 0) {}

std::optional<std::string> SodiumPasswordHasher::hash(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES] = {};
    if (!m_ready || crypto_pwhash_str_alg(
                        out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // The stored string encodes the algorithm, limits and salt, so verify needs nothing besides it
    // and the password.
    return std::string(out);
}

bool SodiumPasswordHasher::verify(const std::string& stored, const std::string& password) const {
    return m_ready &&
           crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

bool SodiumPasswordHasher::needsRehash(const std::string& stored) const {
    // Any nonzero result, including an unreadable stored string, counts as needing a rehash.
    return crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}

HashCost SodiumPasswordHasher::cost() const {
    // The memory limit is reported in kibibytes rather than bytes.
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024};
}

} // namespace krn
