#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// Binary data. It shares the type of text so that files, hashes and bodies pass between them without copies.
using Bytes = std::string;

std::string ToBase64(std::string_view bytes);
/// White space is skipped; anything else that is not padded Base64 gives nothing.
std::optional<Bytes> FromBase64(std::string_view text);
/// Lower case, two digits a byte.
std::string ToHex(std::string_view bytes);

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// A '%' without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);

/// Makes a text safe to place inside label markup: '&', '<', '>' and '"' become entities.
std::string EscapeMarkup(std::string_view text);

} // namespace plinkary
