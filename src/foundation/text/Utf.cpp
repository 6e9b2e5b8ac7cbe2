/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and counts or cuts UTF-8 text in UTF-16 units.
 * UTF-8 input is decoded by NextCodePoint, directly or through ForEachUtf16Unit, so malformed
 * bytes come out as U+FFFD instead of failing. The way back to UTF-8 goes through ICU, apart from
 * single scalar values, which are encoded by hand.
 */
#include "foundation/text/Utf.h"

#include <unicode/unistr.h>

namespace plinkary {

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // A UTF-8 text never has more UTF-16 units than bytes, so one reservation is enough.
    units.reserve(text.size());
    ForEachUtf16Unit(text, [&](char16_t unit) { units += unit; });
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codes;
    for (std::size_t position = 0; position < text.size();) {
        codes += NextCodePoint(text, position);
    }
    return codes;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    // This constructor aliases the caller's units instead of copying them; false says that no
    // terminating zero is promised.
    return icu::UnicodeString(false, text.data(), static_cast<int>(text.size())).toUTF8String(bytes);
}

std::string ToUtf8(std::u32string_view text) {
    icu::UnicodeString units;
    for (const char32_t code : text) {
        units.append(static_cast<UChar32>(code));
    }
    std::string bytes;
    return units.toUTF8String(bytes);
}

std::string ToUtf8(char32_t code) {
    // Folding and case mapping call this for every character of every answer, so scalar values skip ICU.
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        return std::string(1, byte(code));
    }
    if (code < 0x800) {
        return {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    }
    // Surrogates are kept out of this branch and, like values above 0x10FFFF, fall through to ICU.
    if (code < 0xD800 || (code > 0xDFFF && code < 0x10000)) {
        return {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
    }
    if (code >= 0x10000 && code <= 0x10FFFF) {
        return {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
                byte(0x80 | (code & 0x3F))};
    }
    return ToUtf8(std::u32string_view(&code, 1));
}

int Utf16Length(std::string_view text) {
    int length = 0;
    ForEachUtf16Unit(text, [&](char16_t) { ++length; });
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    // Summed in 64 bits, because the default length plus a positive start would overflow an int.
    const long long end = static_cast<long long>(start) + length;
    std::string part;
    long long unit = 0;
    for (std::size_t position = 0; position < text.size() && unit < end;) {
        const std::size_t first = position;
        const int width = NextCodePoint(text, position) < 0x10000 ? 1 : 2;
        // Take a one-unit character, a surrogate pair and another one-unit character, with start 2
        // and length 2, so end is 4. The pair begins at unit 1 and is dropped whole; the last
        // character covers unit 3 and is kept.
        if (unit >= start && unit + width <= end) {
            part += text.substr(first, position - first);
        }
        unit += width;
    }
    return part;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    ForEachUtf16Unit(text, [&](char16_t unit) { ascii += unit < 0x80 ? static_cast<char>(unit) : '?'; });
    return ascii;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // The result points into the caller's bytes, which must outlive it.
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

} // namespace plinkary
