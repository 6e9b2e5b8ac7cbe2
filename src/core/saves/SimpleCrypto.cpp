#include "core/saves/SimpleCrypto.h"

#include <stdexcept>

namespace plinkary {

SimpleCrypto::SimpleCrypto(std::string secretKey) : _secretKey(std::move(secretKey)) {
    if (_secretKey.empty()) {
        throw std::invalid_argument("The save key is empty");
    }
}

std::string SimpleCrypto::Encrypt(std::string text) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(text[i] ^ _secretKey[i % _secretKey.size()]);
    }
    return text;
}

} // namespace plinkary
