#pragma once

#include <string>
#include <string_view>

namespace plinkary::StringExtensions {

/// Makes the last part of a text key from any text: " Top 20: Cities! " gives "Top_20_Cities".
std::string TrimNonAlphanumeric(std::string_view value);

} // namespace plinkary::StringExtensions
