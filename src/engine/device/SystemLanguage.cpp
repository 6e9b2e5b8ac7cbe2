/*
 * Turns two-letter codes into the languages that the game tells apart, and those into English
 * names; what matches nothing becomes `Unknown`.
 */
#include "engine/device/SystemLanguage.h"

#include <boost/describe/enum_to_string.hpp>

#include <map>

namespace plinkary {

SystemLanguage LanguageFromCode(std::string_view code) {
    using enum SystemLanguage;
    static const std::map<std::string_view, SystemLanguage> languages{
        {"en", English}, {"fr", French}, {"de", German}, {"it", Italian}, {"pt", Portuguese}, {"es", Spanish}};
    // The match is exact: "FR" and "pt-BR" both give `Unknown`.
    const auto found = languages.find(code);
    return found == languages.end() ? Unknown : found->second;
}

std::string_view LanguageName(SystemLanguage language) {
    return boost::describe::enum_to_string(language, "Unknown");
}

} // namespace plinkary
