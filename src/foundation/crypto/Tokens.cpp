#include "foundation/crypto/Tokens.h"

#include "foundation/crypto/OpenSsl.h"

#include <openssl/rand.h>

namespace plinkary {

using namespace OpenSsl;

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The system has no source of random bytes");
    return bytes;
}

std::string RandomToken(std::size_t byteCount) {
    return ToHex(RandomBytes(byteCount));
}

std::string NewGuid() {
    Bytes bytes = RandomBytes(16);
    // The version and variant bits of a random GUID.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string guid = ToHex(bytes);
    for (const std::size_t position : {8u, 13u, 18u, 23u}) {
        guid.insert(position, 1, '-');
    }
    return guid;
}

} // namespace plinkary
