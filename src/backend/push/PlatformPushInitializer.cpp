/*
 * Registers the device's push token with the backend once there is both a token and a logged-in
 * player, in whichever order they come. Tokens arrive through MessagePushSystem, and logins show
 * up in the success signal of BrainCloudSystem. A registered token is saved in the account record.
 * When the inbox reports a lapsed session, a Reconnect renews it.
 */
#include "backend/push/PlatformPushInitializer.h"

#include "backend/push/MessagePushSystem.h"
#include "backend/requests/AccountRequests.h"
#include "backend/requests/PushRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/Engine.h"
#include "platform/backend/PushInboxClient.h"

namespace plinkary {
namespace {

// A type of its own, because ProcessWide tells its objects apart by type alone.
struct ReceivedPushToken {
    std::string text;
};

/// Whoever knows a token can read the device's messages, so the log says only whether there is one.
std::string_view Masked(const std::string& token) {
    return token.empty() ? "(none)" : "(set)";
}

} // namespace

const std::string& PlatformPushInitializer::ReceivedToken() {
    // Held for the process, since a token is delivered once and a component made after a restart
    // may need it.
    return ProcessWide<ReceivedPushToken>().text;
}

void PlatformPushInitializer::Start() {
    _brainCloudSystem->OnRequestSuccess.Connect(this, [this](const BrainCloudRequest& request, const std::string&) {
        // A renewed session leaves the registration as it was; registering again could lose what is sent meanwhile.
        const bool renewal = &request == _renewal.get();
        if (renewal) {
            _renewal.reset();
        }
        // A renewal still registers when no token has reached the backend yet.
        if ((request.Is<Login>() || request.Is<Reconnect>()) && !(renewal && _hasPushToServer)) {
            RegisterPushNotificationDeviceToken();
        }
    });
    _lastToken = _gameData->GetProfileData<UserBrainCloud>()->pushToken;
    Log::Info("<color=red>[Push] Current token :  {}</color>", Masked(ReceivedToken()));
    Log::Info("<color=red>[Push] Last token :  {}</color>", Masked(_lastToken));
    _pushSystem->AddPushListener(this);
    if (_inbox) {
        _inbox->OnSessionLapsed().Connect(this, &PlatformPushInitializer::RenewSession);
    }
    // Catches up on a login that was over before the signal above was connected.
    if (_gameData->GetProfileData<UserProfile>()->Logged()) {
        RegisterPushNotificationDeviceToken();
    }
}

// Messages wait for a player's session, so a lapsed one is renewed.
void PlatformPushInitializer::RenewSession() {
    // One renewal at a time: further lapses are ignored until it succeeds or fails.
    if (_renewal || !_gameData->GetProfileData<UserProfile>()->Logged()) {
        return;
    }
    _renewal = std::make_shared<Reconnect>();
    // A success is seen by the listener above, which lets go of it.
    _brainCloudSystem->Request(_renewal)->SetOnFailure({this, [this] { _renewal.reset(); }});
}

void PlatformPushInitializer::RegisterPushNotificationDeviceToken() {
    // Set even without a token, so that OnTokenReceived sends the token when it comes.
    _hasLoggedIn = true;
    Log::Info("<color=red>[Push] Request Push Token : {} <-> {}</color>", Masked(ReceivedToken()), Masked(_lastToken));
    if (!ReceivedToken().empty()) {
        Log::Info("<color=red>[Push] Start RegisterPushNotificationDeviceToken</color>");
        SendToken();
    }
}

void PlatformPushInitializer::OnTokenReceived(const std::string& token) {
    Log::Info("[Push] New token : {}", Masked(token));
    if (token == ReceivedToken()) {
        return;
    }
    ProcessWide<ReceivedPushToken>().text = token;
    // Before a login the token is only stored, and the login sends it. After a registration a
    // newer token is stored likewise until the next login.
    if (_hasLoggedIn && !_hasPushToServer) {
        Log::Info("<color=red>[Push] OnTokenReceived</color>");
        SendToken();
    }
}

void PlatformPushInitializer::SendToken() {
    // A copy, so that the token saved on success is the one sent, even if a newer one has come
    // since.
    const std::string token = ReceivedToken();
    // The qualified name is needed because the method of the same name hides the request class
    // here.
    _brainCloudSystem
        ->Request(std::make_shared<DeregisterAllPushNotificationDeviceTokens>(),
                  std::make_shared<plinkary::RegisterPushNotificationDeviceToken>(token))
        ->SetOnSuccess({this, [this, token] { OnTokenRegistered(token); }});
}

void PlatformPushInitializer::OnTokenRegistered(const std::string& token) {
    Log::Info("<color=red>[Push] Register Push Completed : {}</color>", Masked(token));
    _hasPushToServer = true;
    _lastToken = token;
    const auto account = _gameData->GetProfileData<UserBrainCloud>();
    account->pushToken = token;
    account->Save();
}

} // namespace plinkary
