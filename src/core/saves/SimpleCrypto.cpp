#include "core/saves/SimpleCrypto.h"

#include <stdexcept>

namespace plinkary {

SimpleCrypto::SimpleCrypto(std::string secretKey) {
    if (secretKey.empty()) {
        throw std::invalid_argument("The save key is empty");
    }
    while (_block.size() < 256) {
        _block += secretKey;
    }
}

std::string SimpleCrypto::Encrypt(std::string text) const {
    // A block of whole keys at a time, which the compiler turns into wide operations: a division per byte cost a save
    // of the matches a tenth of its time.
    const char* const key = _block.data();
    const std::size_t block = _block.size();
    char* bytes = text.data();
    std::size_t left = text.size();
    for (; left >= block; left -= block, bytes += block) {
        for (std::size_t i = 0; i < block; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ key[i]);
        }
    }
    for (std::size_t i = 0; i < left; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[i]);
    }
    return text;
}

} // namespace plinkary
