/*
 * Holds the server deployments and request paths as two maps keyed by name, and picks the
 * deployment in use by a separate key. A configuration goes in through AddConfiguration, which
 * admits only valid ones, and takes effect once SetActiveConfiguration names it.
 * GetActiveConfiguration then resolves that key on each call. Paths come from a built-in table
 * that fills whatever is absent, and may carry numbered placeholders filled at lookup. The
 * service's lookups and additions log a failure and return false, null or nothing instead of
 * throwing.
 */
#include "gameserver/gameservice/GameServiceConfiguration.h"

#include "foundation/Log.h"
#include "foundation/Settings.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Encoding.h"

#include <array>

namespace plinkary {
namespace {

constexpr std::string_view tag = "GameServiceConfigurationService::";

struct DefaultEndpoint {
    const char* key;
    const char* path;
};

constexpr std::array defaultEndpoints{
    DefaultEndpoint{GameServiceEndpointKeys::identify, "/users/identify"},
    DefaultEndpoint{GameServiceEndpointKeys::login, "/users/login/facebook"},
    DefaultEndpoint{GameServiceEndpointKeys::updatePushToken, "/notifications/{0}/{1}/token/update"},
};

/// Replaces "{0}", "{1}"... Throws std::invalid_argument at a placeholder that is not a number within the list.
std::string FillPlaceholders(std::string_view path, const std::vector<std::string>& list) {
    std::string filled;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] != '{') {
            filled += path[at];
            continue;
        }
        // An unclosed "{" and an empty "{}" both leave the index empty and so end in the second
        // throw. A "}" without an opening brace is copied as plain text.
        const std::size_t end = path.find('}', at);
        const std::string_view index = end == std::string_view::npos ? "" : path.substr(at + 1, end - at - 1);
        std::size_t number = 0;
        for (const char digit : index) {
            if (digit < '0' || digit > '9') {
                throw std::invalid_argument("Input string was not in a correct format.");
            }
            // Builds the decimal index digit by digit: "12" gives 1, then 1 * 10 + 2 = 12.
            number = number * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (index.empty() || number >= list.size()) {
            throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the "
                                        "size of the argument list.");
        }
        // Only the inserted value is encoded, so the slashes of the path itself survive.
        filled += PercentEncode(list[number]);
        // Leaves the position on "}", which the loop's increment then steps over.
        at = end;
    }
    return filled;
}

} // namespace

GameServiceConfiguration::GameServiceConfiguration(std::string gameId, std::string skuid, std::string url,
                                                   std::string secret, std::string key,
                                                   std::vector<std::string> retries)
    : gameId(std::move(gameId)),
      skuid(std::move(skuid)),
      url(std::move(url)),
      secret(std::move(secret)),
      key(std::move(key)),
      retries(std::move(retries)) {
    // Reads the member because the parameter of the same name has already been moved from.
    SetBaseUrl(this->url);
}

GameServiceConfiguration GameServiceConfiguration::FromSettings() {
    return {Settings::Get("gameServerGameId"), Settings::Get("gameServerToken"), Settings::Get("gameServerUrl"),
            Settings::Get("gameServerSecret"), Settings::Get("gameServerKey"),   {"0.5", "1.0", "3.0"}};
}

// The game id and retries may be empty. The address is tested only as text, so a valid
// configuration can still have no baseUrl.
bool GameServiceConfiguration::IsValid() const {
    if (skuid.empty()) {
        Log::Error("null skuid");
    }
    return !skuid.empty() && !url.empty() && !secret.empty() && !key.empty();
}

// A null argument counts as no change, and so does a difference in the game id or retries alone.
bool GameServiceConfiguration::IsMajorConfigurationChange(const GameServiceConfiguration* config) const {
    return config && (config->skuid != skuid || config->url != url || config->secret != secret || config->key != key);
}

// The url member stays as it is; only the parsed form is replaced.
void GameServiceConfiguration::SetBaseUrl(const std::string& newUrl) {
    if (auto parsed = Url::Parse(newUrl)) {
        baseUrl = std::move(parsed);
    }
}

// The pointer refers to the map's own entry: adding other configurations leaves it valid, removing
// that entry does not. The key is a public, deserialized field, so it may name an entry that does
// not exist.
const GameServiceConfiguration* GameServiceConfigurationService::GetActiveConfiguration() const {
    const auto found = configurations.find(activeConfigurationKey);
    if (activeConfigurationKey.empty() || found == configurations.end()) {
        Log::Error("{}getActiveConfiguration - no active configuration found.", tag);
        return nullptr;
    }
    return &found->second;
}

// On failure the previously active key stays in force. The configuration has to be added first.
bool GameServiceConfigurationService::SetActiveConfiguration(const std::string& key) {
    if (key.empty()) {
        Log::Error("{}setActiveConfiguration - null or empty configuration key.", tag);
        return false;
    }
    if (!configurations.contains(key)) {
        Log::Error("{}setActiveConfiguration - unable to set configuration {}", tag, key);
        return false;
    }
    activeConfigurationKey = key;
    return true;
}

// Stores a copy without activating it. An existing key is refused, never overwritten.
bool GameServiceConfigurationService::AddConfiguration(const std::string& key,
                                                       const std::optional<GameServiceConfiguration>& config) {
    if (!config || key.empty() || !config->IsValid()) {
        Log::Error("{}addConfiguration - The key or configuration is invalid.", tag);
        return false;
    }
    if (configurations.contains(key)) {
        Log::Error("{}addConfiguration - There is already a configuration for key {}", tag, key);
        return false;
    }
    configurations.emplace(key, *config);
    return true;
}

bool GameServiceConfigurationService::AddEndpoint(const std::string& key, const std::string& path) {
    return AddEndpoint(key, Endpoint(path));
}

// The default names are present from construction, so adding one of them again returns false. An
// endpoint with an empty path is accepted.
bool GameServiceConfigurationService::AddEndpoint(const std::string& key, const std::optional<Endpoint>& endpoint) {
    if (!endpoint || key.empty()) {
        Log::Error("{}addEndpoint - The key or endpoint is invalid.", tag);
        return false;
    }
    if (endpoints.contains(key)) {
        Log::Error("{}addEndpoint - There is already an endpoint for key {}", tag, key);
        return false;
    }
    endpoints.emplace(key, *endpoint);
    return true;
}

std::optional<std::string> GameServiceConfigurationService::GetEndpointPath(const std::string& key) const {
    if (key.empty()) {
        Log::Error("{}getEndpointPath - The requested key is null or empty.", tag);
        return std::nullopt;
    }
    const auto found = endpoints.find(key);
    if (found == endpoints.end()) {
        Log::Error("{}getEndpointPath - No endpoint found for key {}", tag, key);
        return std::nullopt;
    }
    return found->second.Path();
}

// Repeated placeholders are counted each time, so "{0}/{0}" needs two values although the second
// goes unused. A path without placeholders needs an empty list and comes back unchanged.
std::optional<std::string>
GameServiceConfigurationService::GetEndpointPath(const std::string& key, const std::vector<std::string>& list) const {
    const std::optional<std::string> path = GetEndpointPath(key);
    if (!path || path->empty()) {
        return std::nullopt;
    }
    // One more than the number of "{": the push token path has two, giving 3, which matches a list
    // of two. With "ios" and "42" it becomes "/notifications/ios/42/token/update".
    const auto pieces = static_cast<std::size_t>(std::ranges::count(*path, '{')) + 1;
    if (pieces != list.size() + 1) {
        Log::Error("{}getEndpointPath - Invalid parameter count {} for endpoint {}", tag, pieces - 1, *path);
        return std::nullopt;
    }
    // A matching count does not prove the indexes fit: "{0}/{2}" with two values passes the check
    // above, then throws because 2 is out of range.
    try {
        return FillPlaceholders(*path, list);
    } catch (const std::invalid_argument& error) {
        Log::Error("{}getEndpointPath - Format error key: {} ep:{} msg:{}", tag, key, *path, error.what());
        return std::nullopt;
    }
}

void GameServiceConfigurationService::EnsureDefaultEndpoints() {
    for (const auto& [key, path] : defaultEndpoints) {
        // Creates the entry if it is missing. Entries read from JSON arrive with an empty path and
        // are filled here too, while a path already set is kept.
        Endpoint& endpoint = endpoints[key];
        if (endpoint.Path().empty()) {
            endpoint.SetPath(path);
        }
    }
}

} // namespace plinkary
