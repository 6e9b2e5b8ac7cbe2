/*
 * Reads single values from a button's free-form JSON, so that a configuration may give a quantity
 * as 50 or as "50".
 */
#include "progression/nec/NECConfig.h"

#include <charconv>

namespace plinkary {

std::optional<long long> NECButtonInfo::IntegerData(const char* key) const {
    if (!HasData(key)) {
        return std::nullopt;
    }
    const Json& value = actionData.at(key);
    if (value.is_number_integer()) {
        return value.get<long long>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    long long number = 0;
    // Parsing stops at the first character that is no digit, so the check of the end is what turns
    // "50x" away; an empty text fails with an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::string NECButtonInfo::TextData(const char* key) const {
    if (!HasData(key)) {
        return {};
    }
    const Json& value = actionData.at(key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace plinkary
