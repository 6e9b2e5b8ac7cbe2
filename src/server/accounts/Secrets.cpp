/*
 * Turns secrets into hex text: a single SHA-256 for random ones, salted PBKDF2 for chosen ones;
 * equal passphrase and salt give an equal hash.
 */
#include "server/accounts/Secrets.h"

#include "foundation/crypto/Digest.h"

namespace plinkary::server {

std::string Digest(std::string_view secret) {
    return ToHex(Sha256(secret));
}

std::string HashPassphrase(std::string_view passphrase, std::string_view salt) {
    constexpr int iterations = 100'000;
    constexpr std::size_t length = 32;
    return ToHex(Pbkdf2Sha256(passphrase, salt, iterations, length));
}

} // namespace plinkary::server
