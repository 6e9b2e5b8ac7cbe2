#include "foundation/crypto/SimpleCryptoHelper.h"

#include "foundation/Log.h"
#include "foundation/Settings.h"
#include "foundation/crypto/Digest.h"
#include "foundation/crypto/OpenSsl.h"
#include "foundation/text/Utf.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace plinkary::SimpleCryptoHelper {

using namespace OpenSsl;

namespace {

constexpr int Iterations = 1000;
constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

Bytes ToLittleEndianUnits(std::string_view text) {
    Bytes bytes;
    ForEachUtf16Unit(text, [&](char16_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    });
    return bytes;
}

std::string FromLittleEndianUnits(std::string_view bytes) {
    Require(bytes.size() % 2 == 0, "The key is wrong or the data is damaged");
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        units += static_cast<char16_t>(In(bytes)[i] | In(bytes)[i + 1] << 8);
    }
    return ToUtf8(units);
}

Bytes Transform(Direction direction, std::string_view input, std::string_view password, std::string_view salt) {
    // The format takes the IV from the start of the same derived stream as the key.
    const Bytes key = Pbkdf2Sha1(password, ToLittleEndianUnits(salt), Iterations, KeySize);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Bytes output(input.size() + BlockSize, '\0');
    int size = 0;
    int lastSize = 0;
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(key), static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), Out(output), &size, In(input), Size(input)) &&
        EVP_CipherFinal_ex(cipher.get(), Out(output) + size, &lastSize);
    // The error queue is shared with TLS on this thread.
    ERR_clear_error();
    Require(succeeded, "The key is wrong or the data is damaged");
    output.resize(static_cast<std::size_t>(size + lastSize));
    return output;
}

} // namespace

std::string Decrypt(std::string_view textData) {
    const auto bytes = FromBase64(textData);
    if (!bytes) {
        throw std::invalid_argument("The content is not Base64 text");
    }
    return Decrypt(*bytes, Settings::Get("contentPassword"), Settings::Get("contentSalt"));
}

std::string Encrypt(std::string_view dataToEncrypt) {
    return ToBase64(
        Encrypt(dataToEncrypt, Settings::Get("contentPassword"), Settings::Get("contentSalt")).value_or(""));
}

std::string Decrypt(std::string_view dataToDecrypt, std::string_view password, std::string_view salt) {
    try {
        return FromLittleEndianUnits(Transform(Direction::Decipher, dataToDecrypt, password, salt));
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot decipher: {}", error.what());
        return "";
    }
}

std::optional<Bytes> Encrypt(std::string_view dataToEncrypt, std::string_view password, std::string_view salt) {
    try {
        return Transform(Direction::Encipher, ToLittleEndianUnits(dataToEncrypt), password, salt);
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot encipher: {}", error.what());
        return std::nullopt;
    }
}

} // namespace plinkary::SimpleCryptoHelper
