#pragma once

#include "foundation/collections/OrderedMap.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/time/DateTime.h"

#include <cstdint>
#include <string>
#include <variant>

namespace plinkary {

/// An enumeration value, by its member name.
struct EnumText {
    std::string name;
    bool operator==(const EnumText&) const = default;
};

/// A property value as analytics passes it on: each service converts the kinds in its own way.
using AnalyticValue =
    std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool, EnumText, DateTime>;

/// Properties by name, in the order in which they were added.
using AnalyticParams = OrderedMap<std::string, AnalyticValue>;

/// "True" or "False", decimal digits, the shortest decimal text, a member name, a date; empty for none.
std::string ValueText(const AnalyticValue& value);
/// Null, text, a number, a flag; a member name or an ISO 8601 date as text.
Json ToJson(const AnalyticValue& value);
Json ToJson(const AnalyticParams& parameters);

} // namespace plinkary
