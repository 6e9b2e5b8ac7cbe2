/*
 * Holds the identity of the game and the player, and passes library errors to the analytics
 * tracker. PreInitialize fills the error service, then Initialize sets the game's details. The
 * user id, the Tarnwell id and the analytics switch are read from Preferences when first needed
 * and cached; their setters update the cache and Preferences together.
 */
#include "gameserver/Nightloom.h"

#include "engine/storage/Preferences.h"
#include "gameserver/NativeUtilities.h"
#include "gameserver/errors/NightloomErrorService.h"

namespace plinkary {
namespace {

constexpr std::string_view UserIdKey = "Tarnwell.Libraries.UserID";
constexpr std::string_view SendAnalyticsKey = "Tarnwell.Libraries.SendAnalytics";
constexpr std::string_view TarnwellIdKey = "Tarnwell.Libraries.Nightloom.Analytics.TarnwellID";
constexpr std::string_view OlderTarnwellIdKey = "Tarnwell.Libraries.Spindle.Analytics.TarnwellID";

} // namespace

void Nightloom::PreInitialize() {
    NightloomErrorService::Instance().RegisterErrors(NightloomErrorTable());
}

void Nightloom::Initialize(std::string gameID, std::string gameToken, std::string gameVersion, bool isDebugBuild,
                           std::string manifestVersion) {
    // The parameters hide the members of the same name, hence the explicit this.
    this->gameID = std::move(gameID);
    this->gameToken = std::move(gameToken);
    this->isDebugBuild = isDebugBuild;
    _gameVersion = std::move(gameVersion);
    _manifestVersion = std::move(manifestVersion);
    AddSDKVersion(std::string(SDK_VERSION));
    // Overwrites the saved switch at each initialization: outside debug builds analytics stay off
    // until SetSendAnalytics is called with true.
    SetSendAnalytics(isDebugBuild);
    _initialized = true;
}

const std::string& Nightloom::DeviceID() {
    if (_deviceID.empty()) {
        _deviceID = NativeUtilities::GetDeviceID();
    }
    return _deviceID;
}

const std::string& Nightloom::UserID() {
    if (_userID.empty()) {
        _userID = Preferences::Get().GetString(UserIdKey);
    }
    return _userID;
}

void Nightloom::SetUserID(std::string userID) {
    _userID = std::move(userID);
    Preferences::Get().SetString(UserIdKey, _userID);
}

// The value is cached in an optional, so an empty id also counts as read. On the first read, an id
// under the older key moves to the current one, unless the current key already exists; then the
// older one is left alone.
const std::string& Nightloom::TarnwellID() {
    if (_tarnwellID) {
        return *_tarnwellID;
    }
    Preferences& preferences = Preferences::Get();
    if (!preferences.HasKey(TarnwellIdKey) && preferences.HasKey(OlderTarnwellIdKey)) {
        preferences.SetString(TarnwellIdKey, preferences.GetString(OlderTarnwellIdKey));
        preferences.DeleteKey(OlderTarnwellIdKey);
    }
    return _tarnwellID.emplace(preferences.GetString(TarnwellIdKey));
}

void Nightloom::SetTarnwellID(std::string tarnwellID) {
    // Stored before the move, which may leave the argument empty.
    Preferences::Get().SetString(TarnwellIdKey, tarnwellID);
    _tarnwellID = std::move(tarnwellID);
}

bool Nightloom::SendAnalytics() {
    if (!_sendAnalytics) {
        if (Preferences::Get().HasKey(SendAnalyticsKey)) {
            // Only the exact text True turns it on; without a saved value, false is both used and
            // saved.
            _sendAnalytics = Preferences::Get().GetString(SendAnalyticsKey) == "True";
        } else {
            SetSendAnalytics(false);
        }
    }
    return *_sendAnalytics;
}

void Nightloom::SetSendAnalytics(bool send) {
    _sendAnalytics = send;
    Preferences::Get().SetString(SendAnalyticsKey, send ? "True" : "False");
}

void Nightloom::LogNightloomError(const std::string& errorKey, const NightloomError* error) {
    const bool hasMessage = error && !error->Message().empty();
    LogNightloomError("_nlmerror", errorKey, {hasMessage ? error->Message() : "undefined"});
}

void Nightloom::LogNightloomError(const std::string& eventName, const std::string& value,
                                  const std::vector<std::string>& customParameters) {
    if (analytics && SendAnalytics() && !eventName.empty() && !value.empty()) {
        analytics->SendAnalyticsEvent(eventName, "", "", "", value, customParameters);
    }
}

} // namespace plinkary
