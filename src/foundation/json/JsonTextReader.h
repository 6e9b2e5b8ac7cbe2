/*
 * Turns JSON text into builder events in one forward pass, with a single cursor that all the
 * reading methods move. Nesting is kept in a list of open brackets instead of recursive calls, so
 * depth costs heap and not call stack. ReadValueStart goes down to the next scalar or empty
 * container, and Read then closes what ends there and steps over commas. What the builder returns
 * is ignored, so it can stop the pass only by throwing. Events sent before an error are not taken
 * back.
 */
#pragma once

#include "foundation/json/JsonFwd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

/// Reads JSON text strictly, as RFC 8259 has it, and hands each value to the builder, as the JSON library's reader
/// hands its events. Comments and a leading byte-order mark are skipped, strings must be valid UTF-8, and a number too
/// large for a double is refused. Written here rather than taken from the JSON library because that one's reader spends
/// several times as long per byte, which a start pays for the built-in database's two megabytes.
template <class Builder>
class JsonTextReader {
public:
    JsonTextReader(std::string_view text, Builder& builder) : _text(text), _builder(builder) {}

    // For {"a":[1]} the value start sends start_object, the key, start_array and the number 1 in
    // one go; the inner loop then meets ] and }, sends both ends, finds nothing open and returns
    // if only spaces and comments follow.
    void Read() {
        if (_text.starts_with("\xEF\xBB\xBF")) {
            _at = 3;
        }
        std::vector<char> open;
        for (;;) {
            SkipSpace();
            ReadValueStart(open);
            // After a value: close what ends here, or go on to the next member or element.
            for (;;) {
                SkipSpace();
                if (open.empty()) {
                    if (_at != _text.size()) {
                        Fail();
                    }
                    return;
                }
                const char close = open.back() == '{' ? '}' : ']';
                if (Peek() == close) {
                    ++_at;
                    open.pop_back();
                    close == '}' ? _builder.end_object() : _builder.end_array();
                    continue;
                }
                // A closing bracket of the wrong kind fails here. After the comma a closing
                // bracket is no longer looked for, so [1,] fails as a bad number and an object's
                // trailing comma as a missing key.
                Expect(',');
                if (open.back() == '{') {
                    SkipSpace();
                    ReadKey();
                }
                break;
            }
        }
    }

private:
    /// Reads a whole scalar, or opens a container and reads up to its first value.
    void ReadValueStart(std::vector<char>& open) {
        for (;;) {
            switch (Peek()) {
            case '{':
                ++_at;
                _builder.start_object();
                open.push_back('{');
                SkipSpace();
                // An empty container has to end here, since what follows would insist on a key or
                // a value. Read then treats it like any finished value.
                if (Peek() == '}') {
                    ++_at;
                    open.pop_back();
                    _builder.end_object();
                    return;
                }
                ReadKey();
                SkipSpace();
                continue;
            case '[':
                ++_at;
                _builder.start_array();
                open.push_back('[');
                SkipSpace();
                if (Peek() == ']') {
                    ++_at;
                    open.pop_back();
                    _builder.end_array();
                    return;
                }
                continue;
            case '"':
                ReadString();
                _builder.string(_string);
                return;
            case 't':
                ExpectWord("true");
                _builder.boolean(true);
                return;
            case 'f':
                ExpectWord("false");
                _builder.boolean(false);
                return;
            case 'n':
                ExpectWord("null");
                _builder.null();
                return;
            default:
                // Whatever starts no other value comes here, the end of the text included, and
                // fails for want of a digit.
                ReadNumber();
                return;
            }
        }
    }

    /// A member's name and its colon.
    void ReadKey() {
        if (Peek() != '"') {
            Fail();
        }
        ReadString();
        _builder.key(_string);
        SkipSpace();
        Expect(':');
        SkipSpace();
    }

    /// The end of the text reads as a character that no rule accepts.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    [[noreturn]] void Fail() const { throw JsonError("Malformed JSON at byte " + std::to_string(_at + 1)); }

    void Expect(char character) {
        if (_at >= _text.size() || _text[_at] != character) {
            Fail();
        }
        ++_at;
    }

    void ExpectWord(std::string_view word) {
        // The cursor stays at the start of the word on failure. Letters directly after it, as in
        // truex, are refused by whoever reads next.
        if (_text.substr(_at, word.size()) != word) {
            Fail();
        }
        _at += word.size();
    }

    void SkipSpace() {
        while (_at < _text.size()) {
            const char character = _text[_at];
            if (character == ' ' || character == '\n' || character == '\r' || character == '\t') {
                ++_at;
            } else if (character == '/') {
                SkipComment();
            } else {
                return;
            }
        }
    }

    void SkipComment() {
        const char kind = _at + 1 < _text.size() ? _text[_at + 1] : '\0';
        if (kind == '/') {
            // A comment on the last line finds no line break, and the minimum then puts the cursor
            // at the end of the text.
            _at = std::min(_text.find_first_of("\n\r", _at + 2), _text.size());
        } else if (kind == '*') {
            const std::size_t end = _text.find("*/", _at + 2);
            if (end == std::string_view::npos) {
                _at = _text.size();
                Fail();
            }
            _at = end + 2;
        } else {
            Fail();
        }
    }

    // The cursor must stand on the opening quote, which both callers have checked. The decoded
    // text replaces the one before it, also when the builder has moved that away.
    void ReadString() {
        _string.clear();
        ++_at;
        for (;;) {
            // The long runs of plain characters go over at once.
            const std::size_t start = _at;
            while (_at < _text.size()) {
                const auto byte = static_cast<unsigned char>(_text[_at]);
                if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80) {
                    break;
                }
                ++_at;
            }
            _string.append(_text.data() + start, _at - start);
            if (_at >= _text.size()) {
                Fail();
            }
            const auto byte = static_cast<unsigned char>(_text[_at]);
            if (byte == '"') {
                ++_at;
                return;
            }
            if (byte == '\\') {
                ReadEscape();
            } else if (byte >= 0x80) {
                ReadMultiByte();
            } else {
                Fail();
            }
        }
    }

    void ReadEscape() {
        ++_at;
        const char kind = Peek();
        ++_at;
        switch (kind) {
        case '"':
            _string += '"';
            return;
        case '\\':
            _string += '\\';
            return;
        case '/':
            _string += '/';
            return;
        case 'b':
            _string += '\b';
            return;
        case 'f':
            _string += '\f';
            return;
        case 'n':
            _string += '\n';
            return;
        case 'r':
            _string += '\r';
            return;
        case 't':
            _string += '\t';
            return;
        case 'u':
            break;
        default:
            // The cursor is already past the character, so it steps back for the error to name the
            // right byte.
            --_at;
            Fail();
        }
        char32_t code = ReadHex();
        if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail();
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (_text.substr(_at, 2) != "\\u") {
                Fail();
            }
            _at += 2;
            const char32_t low = ReadHex();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail();
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code);
    }

    // Takes exactly four digits and leaves the cursor behind them. At the end of the text Peek
    // gives a character that is no digit, so a cut-off escape fails.
    char32_t ReadHex() {
        char32_t code = 0;
        for (int digit = 0; digit < 4; ++digit, ++_at) {
            const char character = Peek();
            code <<= 4;
            if (character >= '0' && character <= '9') {
                code |= character - '0';
            } else if (character >= 'a' && character <= 'f') {
                code |= character - 'a' + 10;
            } else if (character >= 'A' && character <= 'F') {
                code |= character - 'A' + 10;
            } else {
                Fail();
            }
        }
        return code;
    }

    // Splits the code into groups of six bits from the right, with the length marked in the first
    // byte: 0xE9 becomes C3 A9. The caller has ruled out lone surrogates. A zero code is appended
    // as a zero byte, so the string's length counts and not a terminator.
    void AppendUtf8(char32_t code) {
        if (code < 0x80) {
            _string += static_cast<char>(code);
        } else if (code < 0x800) {
            _string += static_cast<char>(0xC0 | (code >> 6));
            _string += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            _string += static_cast<char>(0xE0 | (code >> 12));
            _string += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _string += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            _string += static_cast<char>(0xF0 | (code >> 18));
            _string += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            _string += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _string += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// One character of two to four bytes, in its shortest form, and no surrogate or code above U+10FFFF.
    void ReadMultiByte() {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        int length = 0;
        // These bounds are for the second byte, which some lead bytes narrow; the loop widens them
        // again for the later ones.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only begin a longer form of an ASCII character, and 80 to BF only
        // continue one.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would encode a code under 0x800, which fits two
            // bytes; after ED one above 9F would encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would encode a code that fits three bytes; after F4
            // one above 8F would pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            Fail();
        }
        for (int next = 1; next < length; ++next) {
            if (_at + next >= _text.size()) {
                _at += next;
                Fail();
            }
            const auto byte = static_cast<unsigned char>(_text[_at + next]);
            if (byte < low || byte > high) {
                _at += next;
                Fail();
            }
            low = 0x80;
            high = 0xBF;
        }
        _string.append(_text.data() + _at, length);
        _at += length;
    }

    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    /// An integer that fits 64 bits stays one, signed when negative; any other number becomes a double.
    void ReadNumber() {
        const std::size_t start = _at;
        const bool negative = Peek() == '-';
        if (negative) {
            ++_at;
        }
        // A leading zero stands alone: 012 ends as 0 here, and the 1 is then refused as neither a
        // comma nor an end.
        if (Peek() == '0') {
            ++_at;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) {
                ++_at;
            }
        } else {
            Fail();
        }
        bool integral = true;
        if (Peek() == '.') {
            integral = false;
            ++_at;
            if (!IsDigit(Peek())) {
                Fail();
            }
            while (IsDigit(Peek())) {
                ++_at;
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++_at;
            if (Peek() == '+' || Peek() == '-') {
                ++_at;
            }
            if (!IsDigit(Peek())) {
                Fail();
            }
            while (IsDigit(Peek())) {
                ++_at;
            }
        }
        const std::string_view number = _text.substr(start, _at - start);
        // A whole number too large for 64 bits falls through and is read as a double. So are 1.0
        // and 1e3, whatever their value.
        if (integral && ReadInteger(number, negative)) {
            return;
        }
        // Read whatever the process's locale, and rounded as exactly as the C library would.
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The error code is the same for too large and too small, so the digits decide: 1e-400
        // becomes zero with its sign kept, and 1e400 fails.
        if (error == std::errc::result_out_of_range && !AtLeastOne(number.substr(negative ? 1 : 0))) {
            value = negative ? -0.0 : 0.0;
        } else if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
            Fail();
        }
        _builder.number_float(value);
    }

    /// Whether a number's magnitude is 1 or more, told from its digits: a value out of a double's range is too
    /// large when it is, and else too small, which reads as zero.
    static bool AtLeastOne(std::string_view number) {
        const std::size_t mark = number.find_first_of("eE");
        const std::string_view digits = number.substr(0, mark);
        long exponent = 0;
        if (mark != std::string_view::npos) {
            std::string_view written = number.substr(mark + 1);
            const bool below = written.starts_with('-');
            if (below || written.starts_with('+')) {
                written.remove_prefix(1);
            }
            for (const char digit : written) {
                // The cap keeps a very long exponent from overflowing.
                exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000L);
            }
            exponent = below ? -exponent : exponent;
        }
        const std::size_t point = std::min(digits.find('.'), digits.size());
        const std::size_t first = digits.find_first_not_of("0.");
        if (first == std::string_view::npos) {
            return false;
        }
        // The power of ten just above the value, before the exponent.
        const long places = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
        // For 0.001e5 the point is at 1 and the first nonzero digit at 4, so places is -2; with
        // the exponent 5 that gives 3, and the value, 100, is at least 1. For 0.5 places is 0,
        // which answers no.
        return places + exponent > 0;
    }

    // False means that nothing has been sent to the builder, so the caller can still send a
    // double.
    bool ReadInteger(std::string_view number, bool negative) {
        std::uint64_t magnitude = 0;
        for (const char digit : number.substr(negative ? 1 : 0)) {
            const auto value = static_cast<std::uint64_t>(digit - '0');
            // Tests before multiplying, as the product could wrap. With 1844674407370955161 read
            // so far, a last digit 5 just fits the largest value; a 6 lowers the limit to
            // 1844674407370955160 and is refused.
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - value) / 10) {
                return false;
            }
            magnitude = magnitude * 10 + value;
        }
        if (!negative) {
            _builder.number_unsigned(magnitude);
            return true;
        }
        constexpr auto lowest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        if (magnitude > lowest) {
            return false;
        }
        // The lowest value is written out because its magnitude, 2^63, has no positive int64 to
        // negate.
        _builder.number_integer(magnitude == lowest ? std::numeric_limits<std::int64_t>::min()
                                                    : -static_cast<std::int64_t>(magnitude));
        return true;
    }

    // Only a view: the caller's text must outlive the reader.
    std::string_view _text;
    Builder& _builder;
    std::size_t _at = 0;
    // One buffer for all keys and texts, handed to the builder by reference and overwritten by the
    // next string, so the builder must copy or move what it keeps.
    std::string _string;
};

} // namespace plinkary
