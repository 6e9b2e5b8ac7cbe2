#include "foundation/text/Strings.h"

#include "foundation/text/Utf.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace plinkary {
namespace {

constexpr auto NotFound = std::string_view::npos;

template <class Finder>
std::vector<std::string> SplitWith(std::string_view text, std::size_t separatorSize, SplitOptions options,
                                   Finder find) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = separatorSize == 0 ? NotFound : find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || options == SplitOptions::KeepEmpty) {
            parts.emplace_back(part);
        }
        if (end == NotFound) {
            return parts;
        }
        text.remove_prefix(end + separatorSize);
    }
}

std::string MapCase(std::string_view text, UChar32 (*map)(UChar32), std::size_t count = NotFound) {
    std::string mapped;
    mapped.reserve(text.size());
    std::size_t position = 0;
    for (; position < text.size() && count > 0; --count) {
        const auto code = static_cast<char32_t>(map(static_cast<UChar32>(NextCodePoint(text, position))));
        if (code < 0x80) {
            mapped += static_cast<char>(code);
        } else {
            mapped += ToUtf8(code);
        }
    }
    return mapped.append(text.substr(position));
}

icu::StringPiece Piece(std::string_view text) {
    return {text.data(), static_cast<int>(text.size())};
}

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode operation failed: ") + u_errorName(status));
    }
}

} // namespace

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));) {
        start = next;
    }
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, next))) {
            end = next;
        }
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    return first == NotFound ? "" : std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    return SplitWith(text, separator.size(), options, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    return SplitWith(text, 1, options, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != &parts.front()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != NotFound;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool ContainsAnyCase(std::string_view haystack, char32_t needle) {
    return Contains(haystack, ToUtf8(needle));
}

bool OptimizeStringEqual(std::string_view self, std::string_view other) {
    return self == other;
}

std::string ToLower(std::string_view text) {
    return MapCase(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, u_toupper);
}

std::string CamelCase(std::string_view text) {
    return MapCase(text, u_tolower, 1);
}

std::string Capitalize(std::string_view text) {
    return MapCase(text, u_toupper, 1);
}

bool EqualsNoCase(std::string_view str1, std::string_view str2) {
    return ToUpper(str1) == ToUpper(str2);
}

int CompareCollated(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    Check(collator ? status : U_MISSING_RESOURCE_ERROR);
    return collator->compareUTF8(Piece(a), Piece(b), status);
}

std::string RemoveDiacritics(std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        return std::string(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    Check(status);
    const icu::UnicodeString decomposed = decomposer->normalize(icu::UnicodeString::fromUTF8(Piece(text)), status);
    icu::UnicodeString bare;
    for (int i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        if (u_charType(decomposed.char32At(i)) != U_NON_SPACING_MARK) {
            bare.append(decomposed.char32At(i));
        }
    }
    std::string result;
    composer->normalize(bare, status).toUTF8String(result);
    Check(status);
    return result;
}

bool IsWhiteSpace(char32_t code) {
    return u_isUWhiteSpace(static_cast<UChar32>(code));
}

bool IsLetter(char32_t code) {
    return u_isalpha(static_cast<UChar32>(code));
}

bool IsDigit(char32_t code) {
    return u_isdigit(static_cast<UChar32>(code));
}

bool IsLetterOrDigit(char32_t code) {
    return IsLetter(code) || IsDigit(code);
}

bool IsPunctuation(char32_t code) {
    return u_ispunct(static_cast<UChar32>(code));
}

} // namespace plinkary
