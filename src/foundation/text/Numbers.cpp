#include "foundation/text/Numbers.h"

#include "foundation/Log.h"
#include "foundation/text/Strings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace plinkary {
namespace {

constexpr std::string_view Base30Digits = "0123456789BCDFGHJKLMNPQRSTVWXZ";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.erase(0, 1);
    }
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

double WidenAsPrinted(float value) {
    char digits[32];
    double wide = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
    return wide;
}

std::string ToOrdinal(int value) {
    if (value % 100 >= 11 && value % 100 <= 13) {
        return "th";
    }
    switch (value % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

float VersionToFloat(std::string_view version, float defaultValue) {
    const std::vector<std::string> parts = Split(version, '.');
    std::string number;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        number += (i == 1 ? "." : "") + Trim(parts[i]);
    }
    return ParseFloat(number).value_or(defaultValue);
}

std::string ToBase30String(int value) {
    std::string digits;
    for (std::int64_t rest = std::abs(std::int64_t{value}); rest > 0; rest /= 30) {
        digits.insert(digits.begin(), Base30Digits[static_cast<std::size_t>(rest % 30)]);
    }
    return value < 0 ? "-" + digits : digits;
}

std::string ToBase30String(std::string_view value) {
    if (const auto number = ParseInt(value)) {
        return ToBase30String(*number);
    }
    Log::Error("Can't parse number from " + std::string(value));
    return "";
}

int ToBase10Int(std::string_view base30string) {
    const bool negative = base30string.starts_with('-');
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (const char character : ToUpper(base30string.substr(negative ? 1 : 0))) {
        const std::size_t digit = Base30Digits.find(character);
        if (digit == std::string_view::npos) {
            throw std::invalid_argument("Invalid character in the arbitrary numeral system number");
        }
        magnitude = magnitude * 30 + static_cast<std::int64_t>(digit);
        if (magnitude > limit) {
            throw std::invalid_argument("The number does not fit in 32 bits");
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace plinkary
