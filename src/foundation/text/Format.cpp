#include "foundation/text/Format.h"

#include "foundation/text/Utf.h"

#include <algorithm>
#include <cstdlib>

namespace plinkary {
namespace {

constexpr int MaxWidth = 1000;

/// Takes everything after the first `separator` off the text and returns it.
std::string_view TakeTail(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view tail = at == std::string_view::npos ? "" : text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

/// `placeholder` is what stands between the braces: "index[,width][:pattern]".
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::string_view pattern = TakeTail(placeholder, ':');
    const std::string_view widthText = TakeTail(placeholder, ',');
    const auto index = ParseUInt64(placeholder);
    const auto width = widthText.empty() ? 0 : ParseInt(widthText);
    if (!index || *index >= arguments.size() || !width || *width < -MaxWidth || *width > MaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].Render(pattern);
    const std::string padding(static_cast<std::size_t>(std::max(0, std::abs(*width) - Utf16Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::Render(std::string_view pattern) const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        return FormatInteger(*integer, pattern);
    }
    if (const auto* number = std::get_if<double>(&_value)) {
        return FormatNumber(*number, pattern);
    }
    return std::get<std::string>(_value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.front() == '{' ? format.find_first_of("{}", 1) : std::string_view::npos;
        const bool isPlaceholder = close != std::string_view::npos && format[close] == '}';
        if (const auto filled = isPlaceholder ? Fill(format.substr(1, close - 1), arguments) : std::nullopt) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

} // namespace plinkary
