#pragma once

#include "foundation/json/Serializer.h"

/// JSON as the backend stores it: it keeps no key that starts with '$', so "$type", "$id" and "$ref" travel as
/// "@type@", "@id@" and "@ref@".
namespace plinkary::JsonExtensions {

inline constexpr JsonOptions setting{.filter = MemberFilter::IgnoreUpdateSingleton};
inline constexpr JsonOptions populateSingletonJsonSetting = setting;
inline constexpr JsonOptions updateSummaryJsonSetting{.filter = MemberFilter::PlayerSummaryOnly, .omitNulls = true};

/// Both replace as plain text, so a string value that is exactly a marker changes too.
std::string ToBraincloudJson(std::string_view json);
std::string ToDeserializableJson(std::string_view json);

/// Logs a failure instead of throwing it.
bool TryRead(const JsonTarget& target, std::string_view json);

template <class T>
std::string ToJson(const T& value, const JsonOptions& options = setting) {
    return ToBraincloudJson(Serialize(value, options));
}

/// A pointer for a record and an optional for anything else; empty, and logged, when the text cannot be read.
template <class T>
auto JsonTo(std::string_view json) {
    using Result = std::conditional_t<JsonRecord<T>, std::shared_ptr<T>, std::optional<T>>;
    Result result;
    return TryRead(JsonTarget::Of(result), json) ? std::move(result) : Result();
}

} // namespace plinkary::JsonExtensions
