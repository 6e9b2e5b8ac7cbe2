#pragma once

#include "foundation/text/Encoding.h"

/// The cipher of downloaded content: AES-256-CBC over UTF-16 text, keyed by PBKDF2. The content host fixes the format.
/// It hides answers from a casual reader and does not authenticate them.
namespace plinkary::SimpleCryptoHelper {

/// Deciphers Base64 text with the settings "contentPassword" and "contentSalt".
/// Throws std::invalid_argument when the text is not Base64.
std::string Decrypt(std::string_view textData);
/// The counterpart of the above; the empty text on failure.
std::string Encrypt(std::string_view dataToEncrypt);

/// A failure is logged as a warning, and gives the empty text or nothing.
std::string Decrypt(std::string_view dataToDecrypt, std::string_view password, std::string_view salt);
std::optional<Bytes> Encrypt(std::string_view dataToEncrypt, std::string_view password, std::string_view salt);

} // namespace plinkary::SimpleCryptoHelper
