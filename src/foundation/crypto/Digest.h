#pragma once

#include "foundation/text/Encoding.h"

namespace plinkary {

/// These give raw bytes; ToHex or ToBase64 makes them text.
Bytes Sha256(std::string_view data);
Bytes HmacSha256(std::string_view key, std::string_view data);
Bytes Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);
Bytes Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// For secrets and signatures: the time taken does not tell where two of the same length differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace plinkary
