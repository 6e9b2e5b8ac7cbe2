/*
 * Moves colours between hexadecimal text and float channels, and blends them. Parsing first widens
 * each accepted form to eight digits, so one 32-bit number carries all four channels.
 */
#include "foundation/math/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plinkary {
namespace {

long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

} // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    std::string digits(text.substr(text.starts_with('#') ? 1 : 0));
    if (digits.size() == 3) {
        // Each digit is doubled, so "F80" becomes "FF8800".
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so an early end means bad
    // input.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    // FromBytes keeps the low byte of each argument, so the shifts need no masks.
    return FromBytes(rgba >> 24, rgba >> 16, rgba >> 8, rgba);
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

Color Lerp(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace plinkary
