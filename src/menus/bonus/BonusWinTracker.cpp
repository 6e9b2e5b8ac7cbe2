/*
 * Decides the state of the win bonus and counts wins towards it. Each completed round reported by
 * the match manager goes to UpdateBonusWin, which saves a counted win and then emits onWinRound.
 */
#include "menus/bonus/BonusWinTracker.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/BonusConfig.h"
#include "core/player/DayCountData.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "matches/manager/MatchManager.h"
#include "menus/bonus/BonusWinData.h"
#include "round/match/RoundData.h"

namespace plinkary {

// The cool-down is tested first, so wins don't matter until it is over; it ends at the exact tick
// it is due. A lastReceiveTime of 0 puts that moment far in the past, so a first bonus needs no
// wait. With 3 wins needed, 2 is collecting and 3 is complete.
BonusButtonState BonusWinState(const BonusWinData& record, int winsNeeded, TimeSpan coolDown, DateTime now) {
    if (now.Ticks() < record.lastReceiveTime + coolDown.Ticks()) {
        return BonusButtonState::Cooldown;
    }
    return record.winCount >= winsNeeded ? BonusButtonState::Complete : BonusButtonState::Collecting;
}

void BonusWinTracker::Start() {
    _matchManager->onCompleteRound.Connect(this, &BonusWinTracker::UpdateBonusWin);
}

std::shared_ptr<BonusCoins> BonusWinTracker::Settings() const {
    const int daysPlayed = _gameData->GetProfileData<DayCountData>()->dayPlayed;
    return _database->Get<BonusConfig>()->GetBonusCoins(daysPlayed);
}

BonusButtonState BonusWinTracker::GetBonusButtonState() const {
    const auto settings = Settings();
    if (!settings) {
        return BonusButtonState::Cooldown;
    }
    return BonusWinState(*_gameData->GetProfileData<BonusWinData>(), settings->winNumber, settings->GetTimeSpan(),
                         TimeSystem::Now());
}

void BonusWinTracker::UpdateBonusWin(const MatchPtr& match, const RoundPtr& round) {
    const auto me = match->GetUserPlayer();
    if (!me) {
        return;
    }
    const ScoreByPlayer wins = round->GetWinScore();
    const auto mine = wins.find(me->id);
    const int myWin = mine == wins.end() ? 0 : mine->second;
    // A shared top score doesn't count: 2 against 1 is a win, 2 against 2 is not. An empty score
    // map passes this test, and the check for myWin of 0 below catches it.
    const bool wonAlone =
        std::ranges::all_of(wins, [&](const auto& entry) { return entry.first == me->id || entry.second < myWin; });
    if (!wonAlone || myWin == 0 || GetBonusButtonState() != BonusButtonState::Collecting) {
        return;
    }
    const auto record = _gameData->GetProfileData<BonusWinData>();
    ++record->winCount;
    // Saved before the signal, because listeners such as the button read the count from the
    // record.
    record->Save();
    onWinRound.Emit();
}

} // namespace plinkary
