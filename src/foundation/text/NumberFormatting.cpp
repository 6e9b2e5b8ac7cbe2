#include "foundation/text/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plinkary {
namespace {

constexpr auto NotFound = std::string_view::npos;

/// What a number pattern asks for.
struct Layout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

/// The digit count after the letter of a pattern such as "F2"; nothing when the pattern has another form.
std::optional<int> Precision(std::string_view pattern, int whenAbsent) {
    if (pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != NotFound) {
        return std::nullopt;
    }
    return ParseInt(pattern.substr(1)).value_or(whenAbsent);
}

std::optional<Layout> StandardLayout(std::string_view pattern) {
    const auto digits = Precision(pattern, 2);
    if (!digits) {
        return std::nullopt;
    }
    switch (std::toupper(static_cast<unsigned char>(pattern.front()))) {
    case 'D':
        return Layout{.wholeDigits = *Precision(pattern, 1)};
    case 'F':
        return Layout{.minDecimals = *digits, .maxDecimals = *digits};
    case 'N':
        return Layout{.minDecimals = *digits, .maxDecimals = *digits, .grouped = true};
    case 'P':
        return Layout{.minDecimals = *digits, .maxDecimals = *digits, .grouped = true, .suffix = "%"};
    default:
        return std::nullopt;
    }
}

std::optional<Layout> LayoutOf(std::string_view pattern) {
    if (pattern.empty()) {
        return std::nullopt;
    }
    if (const auto layout = StandardLayout(pattern)) {
        return layout;
    }
    if (pattern.find_first_of("0#") == NotFound) {
        return std::nullopt;
    }
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return Layout{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                  .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                  .maxDecimals = std::min(static_cast<int>(decimals.size()), 99),
                  .grouped = whole.find(',') != NotFound,
                  .prefix = pattern.substr(0, first),
                  .suffix = pattern.substr(end)};
}

std::string Apply(long double value, const Layout& layout) {
    const long double scale = std::pow(10.0L, layout.maxDecimals + (layout.suffix.ends_with('%') ? 2 : 0));
    const long double scaled = std::round(std::abs(value) * scale);
    const auto decimalCount = static_cast<std::size_t>(layout.maxDecimals);
    const std::string digits = fmt::format("{:0{}.0f}", scaled, layout.wholeDigits + layout.maxDecimals);

    std::string whole = digits.substr(0, digits.size() - decimalCount);
    for (std::size_t end = whole.size(); layout.grouped && end > 3; end -= 3) {
        whole.insert(end - 3, 1, ',');
    }
    std::string decimals = digits.substr(digits.size() - decimalCount);
    while (std::ssize(decimals) > layout.minDecimals && decimals.ends_with('0')) {
        decimals.pop_back();
    }
    if (whole.empty() && decimals.empty()) {
        whole = "0";
    }
    return fmt::format("{}{}{}{}{}{}", value < 0 && scaled != 0 ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

} // namespace

std::string FormatInteger(std::int64_t value, std::string_view pattern) {
    if (pattern.starts_with('X') || pattern.starts_with('x')) {
        const int width = Precision(pattern, 1).value_or(1);
        const auto bits = static_cast<std::uint64_t>(value);
        return pattern.front() == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
    }
    const auto layout = LayoutOf(pattern);
    return layout ? Apply(static_cast<long double>(value), *layout) : std::to_string(value);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    // One step away from zero, so that 2.675, stored as 2.67499..., rounds the way it reads.
    const auto layout = LayoutOf(pattern);
    const double nudged = value == std::trunc(value) ? value : std::nextafter(value, value * 2);
    return layout ? Apply(nudged, *layout) : fmt::format("{}", value);
}

} // namespace plinkary
