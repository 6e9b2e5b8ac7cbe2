#pragma once

#include "foundation/json/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// Use these instead of Json::parse and dump: they limit nesting and cope with malformed UTF-8.
/// Comments and a byte-order mark are skipped. Throws JsonError.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);
std::string DumpJson(const Json& value, bool indented = false);

/// The member of that key, or null when it is absent or `object` is no object; so calls can be chained.
const Json& JsonMember(const Json& object, std::string_view key);

/// A member of the expected type, or else the fallback.
std::string JsonString(const Json& object, std::string_view key, std::string_view fallback = {});
std::int64_t JsonInteger(const Json& object, std::string_view key, std::int64_t fallback = 0);
double JsonNumber(const Json& object, std::string_view key, double fallback = 0);
bool JsonBool(const Json& object, std::string_view key, bool fallback = false);

} // namespace plinkary
