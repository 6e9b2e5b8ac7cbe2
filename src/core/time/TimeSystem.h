#pragma once

#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

class GameData;
class IBackendClient;
class ITextSource;
class ITrustedClock;

/// The game's clock: the server's time, advanced by trusted elapsed time. Every rule about days, cool-downs and
/// expiry reads `TimeSystem::Now()`, which moves once per frame.
class TimeSystem final : public Component {
public:
    static constexpr std::string_view KEY_USE_DEVICE_TIME = "USE_DEVICE_TIME";

    /// The UTC wall-clock time, or the device's local time under the developer switch. So is `UtcNow`.
    static DateTime Now();
    static DateTime UtcNow();
    /// The anchored time, whatever the switch says. The year 1 until the component exists.
    static DateTime CloudTimeNow();
    static void SetCloudTimeNow(DateTime utc);
    /// Whether a server has told the time since this start-up.
    static bool WasGotTime();
    static void SetWasGotTime(bool value);

    /// Flips the developer switch between server time and device time.
    static void SwitchTime();
    static void LogTime();

    /// Starts over, unanchored, and asks for the time: the HTTP source at that address, or else the backend.
    void Initialize(std::string serverUrl);
    /// Once there is a server time, only another one replaces it.
    void Initialize(DateTime time, bool isFromCloud);
    /// Also to be called after each successful login. The backend is asked only when authenticated.
    void FetchTimeFromServer();
    void UpdateServerTime(DateTime time);
    void UpdateDateTimeOffset();
    /// Runs `action` as soon as there is a server time.
    void OnWasGotTime(Callback<> action);
    /// Asks the HTTP source. When that fails, the answer is the trusted clock's time.
    Routine GetServerTime(std::string url, Callback<DateTime> callback);

    std::string GetLocalizedDaySuffix(int day) const;
    std::string GetLocalizedMonth(int month) const;
    /// "Dec 29th" in English, "29 déc." in French.
    std::string FormatLocalizedDate(DateTime time) const;

private:
    void Awake() override;
    void Update() override { UpdateDateTimeOffset(); }

    void FecthTimeFromBrainCloudServer();
    void OnServerTimeReply(const std::string& json);
    void SetAnchor(DateTime time);
    DateTime TrustedNow() const;
    void LogDaily();

    Inject<GameData> _gameData{this};
    Inject<IBackendClient> _backend{this};
    Inject<ITextSource> _localizationManager{this};
    Inject<ITrustedClock> _trustedClock{this};

    DateTime _anchor;
    DateTime _trustedTimeAtAnchor;
    std::vector<Callback<>> _listenersOnGetTime;
    std::string _serverUrl;
    bool _isNewLaunch = true;
};

} // namespace plinkary
