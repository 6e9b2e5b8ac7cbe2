#pragma once

#include "gameserver/IAnalyticsTracker.h"
#include "gameserver/Singleton.h"

#include <optional>

namespace plinkary {

class NightloomError;

/// The root of the game-server library: what identifies the game and the player to that server.
class Nightloom final : public Owner, public Singleton<Nightloom> {
public:
    static constexpr std::string_view NIGHTLOOM_VERSION = "4.2.0.0";
    static constexpr std::string_view SDK_VERSION = "Nightloom::4.2.0.0";

    /// Registers the library's errors.
    void PreInitialize();
    void Initialize(std::string gameID, std::string gameToken, std::string gameVersion, bool isDebugBuild,
                    std::string manifestVersion);
    bool IsInitialized() const { return _initialized; }

    const std::string& GameVersion() const { return _gameVersion; }
    const std::string& ManifestVersion() const { return _manifestVersion; }
    const std::vector<std::string>& SdkVersions() const { return _sdkVersions; }
    void AddSDKVersion(std::string sdkver) { _sdkVersions.push_back(std::move(sdkver)); }
    const std::string& DeviceID();

    // These three last across launches.
    const std::string& UserID();
    void SetUserID(std::string userID);
    /// The id that all of the maker's games share.
    const std::string& TarnwellID();
    void SetTarnwellID(std::string tarnwellID);
    bool SendAnalytics();
    void SetSendAnalytics(bool send);

    /// Both do nothing without a tracker, with analytics off, or for an empty key, name or value.
    void LogNightloomError(const std::string& errorKey, const NightloomError* error);
    void LogNightloomError(const std::string& eventName, const std::string& value,
                           const std::vector<std::string>& customParameters);

    std::shared_ptr<IAnalyticsTracker> analytics;
    /// Assigned by the server.
    std::string platformID;
    std::string gameID;
    std::string gameToken;
    std::string gameSecret;
    std::string gameKey;
    bool isDebugBuild = false;

private:
    bool _initialized = false;
    std::string _gameVersion;
    std::string _manifestVersion;
    std::vector<std::string> _sdkVersions;
    std::string _deviceID;
    std::string _userID;
    std::optional<std::string> _tarnwellID;
    std::optional<bool> _sendAnalytics;
};

} // namespace plinkary
