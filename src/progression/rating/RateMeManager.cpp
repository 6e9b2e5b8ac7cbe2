/*
 * Answers whether the rating prompt is due and keeps the numbers behind that answer. The two
 * components meet only in the saved RateMeData: tracking writes the version, days and wins, and
 * the check reads the wins, state and last show time without changing them.
 */
#include "progression/rating/RateMeManager.h"

#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "foundation/time/DateTimeUtil.h"
#include "matches/manager/MatchManager.h"
#include "progression/rating/RateMeData.h"

namespace plinkary {

bool RateMeManager::CanShowRateMe() const {
    const auto data = _gameData->GetProfileData<RateMeData>();
    const auto config = _database->Get<RateMeConfig>();
    const std::int64_t waited = DateTimeUtil::TimeSinceEpoch() - data->lastShowTime;
    const bool won = data->gameWon >= config->minGameWon;
    bool answer = false;
    // HasRated, Dislike and NoRate match no branch, so the answer stays false until a reset. With
    // the default config and one win, a wait of 172800 seconds is enough for NotRateYet (86400)
    // but not for Later (1209600).
    if (data->state == RateMeData::State::NotRateYet) {
        answer = won && waited >= config->minSecondToShow;
    } else if (data->state == RateMeData::State::Later) {
        answer = won && waited >= config->minSecondToShowAgain;
    }
    Log::Info("Should show rate me dialog: {}, Rate State {}, Won Count  {} Won Count Config {}", answer,
              EnumName(data->state), data->gameWon, config->minGameWon);
    return answer;
}

void RateMeTracking::Start() {
    if (_gameData->IsProfileDataLoaded()) {
        TrackNewSession();
    } else {
        _gameData->OnProfileDataLoaded.Connect(this, &RateMeTracking::TrackNewSession);
    }
    _matchManager->onCompleteMatch.Connect(this, &RateMeTracking::OnCompleteMatch);
}

void RateMeTracking::TrackNewSession() {
    Log::Info("Track New Session");
    const auto data = _gameData->GetProfileData<RateMeData>();
    // Must come before UpdateDay, since Reset sets the day count to zero and would wipe out a day
    // just counted.
    if (data->lastGameVersion != Device::Get().appVersion) {
        data->Reset();
    }
    data->UpdateDay();
    data->Save();
}

void RateMeTracking::OnCompleteMatch(const MatchPtr& match) {
    if (match && match->GetResult() == Result::Win) {
        const auto data = _gameData->GetProfileData<RateMeData>();
        ++data->gameWon;
        data->Save();
    }
}

} // namespace plinkary
