#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The keys, secrets and addresses of a build. They come from config/settings.json in the read-only data, unless the
/// environment has them: "contentSalt" is overridden by PLINKARY_CONTENT_SALT. Never log their values.
namespace plinkary::Settings {

std::optional<std::string> Find(std::string_view name);
/// Throws std::runtime_error, naming the setting, when it has no value.
std::string Get(std::string_view name);

} // namespace plinkary::Settings
