/*
 * Looks the text up as a key and falls back to the text itself when the lookup yields nothing.
 */
#include "progression/tournament/ConfiguredText.h"

#include "content/localization/LocalizationSystem.h"

namespace plinkary {

std::string ConfiguredText(const LocalizationSystem& localization, std::string_view textOrKey) {
    std::string text = textOrKey.empty() ? std::string() : localization.GetString(textOrKey);
    return text.empty() ? std::string(textOrKey) : text;
}

} // namespace plinkary
