#include "foundation/crypto/Digest.h"

#include "foundation/crypto/OpenSsl.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace plinkary {

using namespace OpenSsl;

namespace {

Bytes Pbkdf2(const EVP_MD* hash, std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    Bytes key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), iterations, hash, Size(key),
                              Out(key)) == 1,
            "Key derivation failed");
    return key;
}

} // namespace

Bytes Sha256(std::string_view data) {
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(In(data), data.size(), Out(digest)) != nullptr, "Hashing failed");
    return digest;
}

Bytes HmacSha256(std::string_view key, std::string_view data) {
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), In(key), Size(key), In(data), data.size(), Out(digest), nullptr) != nullptr,
            "Signing failed");
    return digest;
}

Bytes Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    return Pbkdf2(EVP_sha1(), password, salt, iterations, length);
}

Bytes Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    return Pbkdf2(EVP_sha256(), password, salt, iterations, length);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

} // namespace plinkary
