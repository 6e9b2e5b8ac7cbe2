/*
 * Does the work that is due once the backend has accepted a player. It listens to every successful
 * request and reacts to logins and reconnects by publishing the player's attributes, renewing
 * matchmaking and naming the player to the support and crash services. The first two send requests
 * only when the saved records show that they are due, and they update those records once the
 * request has succeeded.
 */
#include "backend/accounts/LoginFollowUp.h"

#include "backend/requests/AccountRequests.h"
#include "backend/requests/MatchmakingRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/support/UserVoice.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/localization/ITextSource.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "foundation/time/DeviceClock.h"
#include "platform/sdk/PlatformSdk.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {

void LoginFollowUp::Awake() {
    _brainCloud->OnRequestSuccess.Connect(this, &LoginFollowUp::OnRequestSuccess);
}

void LoginFollowUp::OnRequestSuccess(const BrainCloudRequest& request, const std::string&) {
    if (request.Is<Login>() || request.Is<Reconnect>()) {
        PublishAttributes();
        EnableMatchMakingWhenDue();
        IdentifyPlayer();
    }
    // Only a full login fetches the server's time, not a reconnect, and only where there is a time
    // system.
    if (request.Is<Login>() && _timeSystem) {
        _timeSystem->FetchTimeFromServer();
    }
}

void LoginFollowUp::PublishAttributes() {
    const std::string version = _database->Get<MultiplayerConfig>()->OverridableVersion();
    // The saved version marks what was last published. It alone decides whether anything is sent;
    // ranked id and language go along with it.
    if (version == _gameData->GetProfileData<UserProfile>()->profile->multiplayerVersion) {
        return;
    }
    // Saved only on success, so a failed update is tried again at the next login or reconnect. The
    // lambda keeps the version that was sent, whatever the configuration says by then.
    const auto remember = [this, version] {
        const auto user = _gameData->GetProfileData<UserProfile>();
        user->profile->multiplayerVersion = version;
        user->Save();
    };
    const auto attributes = PlayerAttributes::Of(version, GetMultiplayerRankedId(), _localization->GetTextLanguage());
    _brainCloud->Request(std::make_shared<UpdateAttributes>(attributes))->SetOnSuccess({this, remember});
}

void LoginFollowUp::EnableMatchMakingWhenDue() {
    const DateTime lastEnabled = _gameData->GetProfileData<UserBrainCloud>()->GetLastEnableMatchMaking();
    // The period must be exceeded, not just reached. If it were 30 minutes, a login after exactly
    // 30 would send nothing and one after 31 would.
    if (DeviceClock::Now() - lastEnabled <= _database->Get<MultiplayerConfig>()->GetExpirySessionTime()) {
        return;
    }
    const auto remember = [this] {
        const auto record = _gameData->GetProfileData<UserBrainCloud>();
        // The period starts when the answer arrives, not when the request is sent.
        record->SetLastEnableMatchMaking(DeviceClock::Now());
        record->Save();
    };
    _brainCloud->Request(std::make_shared<EnableMatchMaking>())->SetOnSuccess({this, remember});
}

void LoginFollowUp::IdentifyPlayer() {
    const auto profile = _gameData->GetProfileData<UserProfile>()->profile;
    UserVoice::Instance().Initialize(profile->v5Id, profile->id);
    PlatformSdk::Get().crashReporter->SetUserId(profile->id);
}

std::string LoginFollowUp::GetMultiplayerRankedId() const {
    // The ranked id follows from the number of rounds played, so it can change between two logins.
    const int playedRound = _gameData->GetProfileData<UserStatistic>()->statistic->playedRound;
    return _database->Get<MultiplayerConfig>()->GetRankId(playedRound);
}

} // namespace plinkary
