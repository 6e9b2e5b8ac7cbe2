/*
 * Converts bytes to and from Base64, hex and percent-encoding, and escapes text for markup. Both
 * Base64 directions share one wrapper around OpenSSL's block functions, which sizes the buffer and
 * turns a negative result into an empty optional. Decoding Base64 can fail as a whole, whereas
 * percent-decoding passes malformed escapes through.
 */
#include "foundation/text/Encoding.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

namespace plinkary {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

using Base64Step = int (*)(unsigned char*, const unsigned char*, int);

std::optional<std::string> Convert(Base64Step step, std::string_view input) {
    // Encoding needs four characters per started group of three bytes, plus the terminating zero
    // that OpenSSL writes: four bytes need 9, and 4 / 3 * 4 + 5 is 9. Decoding needs less.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size = step(reinterpret_cast<unsigned char*>(output.data()),
                          reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    return size < 0 ? std::nullopt : std::optional(output.substr(0, static_cast<std::size_t>(size)));
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    return Convert(EVP_EncodeBlock, bytes).value();
}

std::optional<Bytes> FromBase64(std::string_view text) {
    const std::string digits = Join("", SplitAny(text, " \t\r\n"));
    // With nothing but '=' or no text at all, npos + 1 wraps to 0, so the data size is 0.
    const std::size_t dataSize = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - dataSize;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_of("=-") < dataSize) {
        return std::nullopt;
    }
    auto bytes = Convert(EVP_DecodeBlock, digits);
    if (bytes) {
        // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields three bytes, of which 3 - 2
        // = 1 is real.
        bytes->resize(digits.size() / 4 * 3 - padding);
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        // Without the cast, a negative char would be formatted with a minus sign.
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Needs two characters after the '%', both hex digits; otherwise, as in "%4" or "%zz", the
        // '%' is copied as it is.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string EscapeMarkup(std::string_view text) {
    // The ampersand goes first, or the "&lt;" made below would turn into "&amp;lt;".
    std::string escaped = ReplaceAll(text, "&", "&amp;");
    escaped = ReplaceAll(escaped, "<", "&lt;");
    escaped = ReplaceAll(escaped, ">", "&gt;");
    return ReplaceAll(escaped, "\"", "&quot;");
}

} // namespace plinkary
