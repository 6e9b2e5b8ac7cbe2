#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// A colour with channels from 0 to 1. In JSON it is {"r","g","b","a"}; "#RRGGBB[AA]" is read too.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromBytes(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                                     std::uint32_t alpha = 255) {
        const auto channel = [](std::uint32_t byte) { return static_cast<float>(byte & 0xFF) / 255; };
        return {channel(red), channel(green), channel(blue), channel(alpha)};
    }
    static constexpr Color FromRgb(std::uint32_t rgb) { return FromBytes(rgb >> 16, rgb >> 8, rgb); }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the '#' is optional.
    static std::optional<Color> TryParse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "RRGGBB".
    std::string ToHexRgb() const;
    /// "RRGGBBAA".
    std::string ToHexRgba() const;

    bool operator==(const Color&) const = default;
};

/// `t` is not clamped.
Color Lerp(Color from, Color to, float t);

} // namespace plinkary
