#pragma once

#include <boost/describe/enum.hpp>

#include <string_view>

namespace plinkary {

/// The languages that the game tells apart. The numbers are stored in the preferences.
enum class SystemLanguage {
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Portuguese = 28,
    Spanish = 34,
    Unknown = 42
};
BOOST_DESCRIBE_ENUM(SystemLanguage, English, French, German, Italian, Portuguese, Spanish, Unknown)

/// From a two-letter code such as "fr".
SystemLanguage LanguageFromCode(std::string_view code);
/// Such as "French".
std::string_view LanguageName(SystemLanguage language);

} // namespace plinkary
