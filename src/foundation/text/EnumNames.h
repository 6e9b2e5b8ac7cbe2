#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lists the names of an enumeration (up to 64), at namespace scope: `PV_ENUM(Answer::State, incorrect, correct)`.
#define PV_ENUM(Type, ...)                                                                                             \
    [[maybe_unused]] inline ::plinkary::EnumEntries DescribeEnum(Type) {                                               \
        static constexpr ::plinkary::EnumEntry entries[] = {                                                           \
            BOOST_PP_SEQ_FOR_EACH(PV_ENUM_ENTRY, Type, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))};                        \
        return entries;                                                                                                \
    }
#define PV_ENUM_ENTRY(r, Type, name) {BOOST_PP_STRINGIZE(name), static_cast<std::int64_t>(Type::name)},

namespace plinkary {

struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};
using EnumEntries = std::span<const EnumEntry>;

std::optional<std::string_view> FindEnumName(EnumEntries entries, std::int64_t value);
std::optional<std::int64_t> FindEnumValue(EnumEntries entries, std::string_view name);

/// Empty for an enumeration without a PV_ENUM.
template <class Enum>
EnumEntries EntriesOf() {
    if constexpr (requires { DescribeEnum(Enum{}); }) {
        return DescribeEnum(Enum{});
    } else {
        return {};
    }
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const auto name = FindEnumName(EntriesOf<Enum>(), number);
    return name ? std::string(*name) : std::to_string(number);
}

/// The value of that name, in any case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = FindEnumValue(DescribeEnum(Enum{}), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumEntry& entry : DescribeEnum(Enum{})) {
        values.push_back(static_cast<Enum>(entry.value));
    }
    return values;
}

} // namespace plinkary
