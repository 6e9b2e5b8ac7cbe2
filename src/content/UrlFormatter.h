#pragma once

#include "engine/device/SystemLanguage.h"

#include <string>
#include <string_view>

namespace plinkary::UrlFormatter {

/// Fills in "{version}", "{language}" and "{platform}". An empty version stands for the app's.
std::string Format(std::string_view baseUrl, std::string_view version = {},
                   SystemLanguage language = SystemLanguage::English);

} // namespace plinkary::UrlFormatter
