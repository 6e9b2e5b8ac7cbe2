/*
 * Turns analytics values into plain text or JSON by visiting the variant, with the branch for the
 * held type picked at compile time. The two forms differ on purpose: no value is empty text but a
 * JSON null, and a flag is a capitalised word but a JSON boolean.
 */
#include "platform/analytics/AnalyticValue.h"

#include "foundation/json/Json.h"

#include <fmt/format.h>

namespace plinkary {

std::string ValueText(const AnalyticValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Without this branch a flag would reach fmt, which writes "true" in lower case.
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, EnumText>) {
                return held.name;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return held.ToString();
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

Json ToJson(const AnalyticValue& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, EnumText>) {
                return held.name;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return held.ToIso8601();
            } else {
                return held;
            }
        },
        value);
}

Json ToJson(const AnalyticParams& parameters) {
    // Starting from an object makes empty parameters come out as {} and not as null.
    Json object = Json::object();
    for (const auto& [key, value] : parameters) {
        object[key] = ToJson(value);
    }
    return object;
}

} // namespace plinkary
