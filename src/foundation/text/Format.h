#pragma once

#include "foundation/text/EnumNames.h"
#include "foundation/text/Numbers.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace plinkary {

/// A value to fill a placeholder with: text, a number, a bool ("True"), an enumeration (its name), an optional, or
/// anything with a ToString().
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _value = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            _value = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            _value = WidenAsPrinted(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _value = static_cast<double>(value);
        } else if constexpr (std::is_enum_v<T>) {
            _value = EnumName(value);
        } else if constexpr (requires { value.ToString(); }) {
            _value = value.ToString();
        } else if constexpr (requires { value.has_value(); }) {
            _value = value ? FormatArgument(*value)._value : "";
        } else {
            _value = std::string(value);
        }
    }

    /// Numbers follow `pattern` (see FormatNumber); other values ignore it.
    std::string Render(std::string_view pattern = {}) const;

private:
    std::variant<std::string, std::int64_t, double> _value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills "{0}", "{1:00}" and "{2,-8}"; "{{" and "}}" are single braces. Formats come from translations and servers,
/// so a stray brace or a placeholder without an argument is left as it is.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

/// The text that "{0}" gives for the value.
template <class T>
std::string ToText(const T& value) {
    return FormatArgument(value).Render();
}

/// Every entry of a map through a format of key ({0}) and value ({1}).
template <class Map>
std::string DicToString(const Map& items, std::string_view format = {}) {
    std::string text;
    for (const auto& [key, value] : items) {
        text += Format(format.empty() ? "{0}='{1}' " : format, key, value);
    }
    return text;
}

} // namespace plinkary
