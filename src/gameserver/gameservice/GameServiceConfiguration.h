#pragma once

#include "foundation/json/Record.h"
#include "foundation/net/Url.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plinkary {

/// One deployment of the game server: its address and the credentials that sign requests to it.
struct GameServiceConfiguration {
    GameServiceConfiguration() = default;
    GameServiceConfiguration(std::string gameId, std::string skuid, std::string url, std::string secret,
                             std::string key, std::vector<std::string> retries);
    /// The game's own deployment, from the settings.
    static GameServiceConfiguration FromSettings();

    /// Needs the SKU id, address, secret and key.
    bool IsValid() const;
    /// Another SKU id, address, secret or key.
    bool IsMajorConfigurationChange(const GameServiceConfiguration* config) const;
    /// An empty or unusable address leaves the old one.
    void SetBaseUrl(const std::string& newUrl);

    std::string gameId;
    /// The game token.
    std::string skuid;
    std::string url;
    /// The HMAC key.
    std::string secret;
    /// Sent in "nlx-key".
    std::string key;
    /// Kept, but the request queue has a schedule of its own.
    std::vector<std::string> retries;
    std::optional<Url> baseUrl;

    void OnDeserialized() { SetBaseUrl(url); }

private:
    PV_RECORD(GameServiceConfiguration, (), gameId, skuid, url, secret, key, retries)
};

/// A request path by name. The path is not read from JSON, so the defaults hold for the names they cover.
class Endpoint {
public:
    Endpoint() = default;
    explicit Endpoint(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;

    PV_RECORD(Endpoint, ())
};

namespace GameServiceEndpointKeys {
inline constexpr char identify[] = "identify";
inline constexpr char login[] = "login";
inline constexpr char updatePushToken[] = "updatePushToken";
} // namespace GameServiceEndpointKeys

/// The known deployments, which of them is active, and the request paths.
class GameServiceConfigurationService {
public:
    GameServiceConfigurationService() { EnsureDefaultEndpoints(); }

    /// Null, and logged, when none is active.
    const GameServiceConfiguration* GetActiveConfiguration() const;
    bool SetActiveConfiguration(const std::string& key);
    bool AddConfiguration(const std::string& key, const std::optional<GameServiceConfiguration>& config);
    /// Nothing, and logged, for an unknown name.
    std::optional<std::string> GetEndpointPath(const std::string& key) const;
    /// Fills "{0}", "{1}"... with the texts, percent-encoded; nothing when their count does not fit.
    std::optional<std::string> GetEndpointPath(const std::string& key, const std::vector<std::string>& list) const;
    bool AddEndpoint(const std::string& key, const std::string& path);
    bool AddEndpoint(const std::string& key, const std::optional<Endpoint>& endpoint);

    const std::string& ActiveConfigKey() const { return activeConfigurationKey; }
    const std::map<std::string, GameServiceConfiguration>& AllConfigurations() const { return configurations; }

    void OnDeserialized() { EnsureDefaultEndpoints(); }

    std::string activeConfigurationKey;
    std::map<std::string, GameServiceConfiguration> configurations;
    std::map<std::string, Endpoint> endpoints;

private:
    void EnsureDefaultEndpoints();

    PV_RECORD(GameServiceConfigurationService, (), activeConfigurationKey, configurations, endpoints)
};

} // namespace plinkary
