#pragma once

#include <string>
#include <string_view>

namespace plinkary {

class LocalizationSystem;

/// A text of a configuration table: a text key in the player's language when it names one, else shown as written.
std::string ConfiguredText(const LocalizationSystem& localization, std::string_view textOrKey);

} // namespace plinkary
