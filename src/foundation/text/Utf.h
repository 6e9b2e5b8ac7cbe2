#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plinkary {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes the code point at `position` and steps past it. A malformed sequence gives U+FFFD.
constexpr char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return ReplacementCharacter;
    }
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3Fu >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (position == text.size() || (text[position] & 0xC0) != 0x80) {
            return ReplacementCharacter;
        }
        code = code << 6 | (static_cast<unsigned char>(text[position++]) & 0x3Fu);
    }
    const char32_t smallest = trailing == 1 ? 0x80 : trailing == 2 ? 0x800 : 0x10000;
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < smallest || code > 0x10FFFF || isSurrogate ? ReplacementCharacter : code;
}

/// Calls `visit` with each UTF-16 code unit of a UTF-8 text.
template <class Visitor>
constexpr void ForEachUtf16Unit(std::string_view text, Visitor visit) {
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = NextCodePoint(text, position);
        if (code < 0x10000) {
            visit(static_cast<char16_t>(code));
        } else {
            visit(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            visit(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
    }
}

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t code);

int Utf16Length(std::string_view text);
/// A part of the text counted in UTF-16 units, clamped to its end. Half of a surrogate pair is left out.
std::string Utf16Substring(std::string_view text, int start, int length = 0x7FFF'FFFF);
/// Each UTF-16 unit outside ASCII becomes '?'.
std::string ToAscii(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace plinkary
