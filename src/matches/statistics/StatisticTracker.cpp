/*
 * Listens to the match manager, the match events and the inventory, and turns what they report
 * into the player's stored statistics. A completed turn counts towards its topic, a completed
 * round brings answers, scores and skills, and a completed match brings its result and leaderboard
 * points. UserStatisticTracking gathers topics and results first, and these are then handed on to
 * UserStatistic. Init and UnregisterEvents must stay mirror images: a subscription left behind by
 * an earlier tracker would count each event twice.
 */
#include "matches/statistics/StatisticTracker.h"

#include "backend/players/UserInfoManager.h"
#include "backend/requests/LeaderboardRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/InventoryHelper.h"
#include "core/saves/GameData.h"
#include "core/state/Locator.h"
#include "foundation/math/Saturating.h"
#include "matches/MatchServices.h"
#include "matches/manager/MatchManager.h"
#include "matches/manager/Opponent.h"
#include "round/categories/Answer.h"
#include "round/match/MatchEvents.h"
#include "round/statistics/UserStatistic.h"
#include "round/tutorial/FTUESystem.h"

#include <algorithm>
#include <set>

namespace plinkary {

namespace {

constexpr int roundsOfAFairMatch = 3;

// Points on top of the match score: a win with 120 gives 150 and a loss with 120 stays 120, while
// resigning with 0 gives -1 and so lowers the total.
int LeaderboardBonus(Result result) {
    switch (result) {
    case Result::Win:
    case Result::Draw:
        return 30;
    case Result::Resign:
        return -1;
    default:
        return 0;
    }
}

int CountValid(const RoundPlayerData& turn, int rarity) {
    return static_cast<int>(std::ranges::count_if(turn.answers, [&](const AnswerViewModel& answer) {
        return answer.isValidAnswer() && answer.rarity == rarity;
    }));
}

/// The share of the valid answers that earned a bonus. A bonus for the whole round counts as one answer.
float BonusShare(const RoundPlayerData& turn) {
    // A set, so that an answer with several bonuses counts once: bonuses on answers 0, 0 and 2
    // leave two entries, which with four valid answers makes a share of 0.5.
    std::set<int> rewarded;
    for (const auto& bonuses : turn.bonusScores) {
        for (const BonusScoreData& bonus : bonuses->answerBonusScores) {
            rewarded.insert(bonus.answerIndex);
        }
    }
    const auto valid = std::ranges::count_if(turn.answers, &AnswerViewModel::isValidAnswer);
    // A turn without valid answers has a share of 0 rather than a division by zero.
    return valid == 0 ? 0 : static_cast<float>(rewarded.size()) / static_cast<float>(valid);
}

} // namespace

void StatisticTracker::Init() {
    _matchManager->onCompleteMatch.Connect(this, &StatisticTracker::OnCompleteMatch);
    _matchManager->onCompleteRound.Connect(this, &StatisticTracker::OnCompleteRound);
    _matchManager->onCompleteTurn.Connect(this, &StatisticTracker::OnCompleteTurn);
    _matchManager->onNewMatch.Connect(this, &StatisticTracker::OnNewMatch);
    MatchEvents::Get().OnNewRoundAction.Connect(this, &StatisticTracker::OnNewRound);
    const auto onInventoryChanged = [this](const InventoryItem& item, int delta, const InventoryUpdateSource&) {
        OnInventoryChanged(*item.itemInfo, delta);
    };
    // Registered under `this`, which is what UnregisterEvents passes to RemoveListener. The filter
    // lets through only items tagged as useable.
    _inventory->RegisterListener({this, onInventoryChanged}, ItemFilterAnyOfTags({ItemTagCode::Useable}));
    // Brings the most used item up to date with the stars held now, as no inventory change has
    // been reported yet.
    GetUserStatistic()->UpdateMostUsedItem(_inventory->GetItemQuantity(ItemId::Star));
    // Lets InitStatisticTrackerJob find this tracker later and unsubscribe it before making
    // another.
    Locator<StatisticTracker>::Set(Handle<StatisticTracker>(this));
}

void StatisticTracker::UnregisterEvents() {
    MatchEvents::Get().OnNewRoundAction.Disconnect(this);
    _inventory->RemoveListener(this);
    // The manager may be absent when an earlier tracker is taken down, so its signals are touched
    // only if it is there.
    if (_matchManager) {
        _matchManager->onCompleteMatch.Disconnect(this);
        _matchManager->onCompleteRound.Disconnect(this);
        _matchManager->onCompleteTurn.Disconnect(this);
        _matchManager->onNewMatch.Disconnect(this);
    }
}

std::string StatisticTracker::UserId() const {
    return _userInfoManager->Mine()->profile->id;
}

std::shared_ptr<UserStatistic> StatisticTracker::GetUserStatistic() const {
    return _gameData->GetProfileData<UserStatistic>();
}

std::shared_ptr<UserStatisticTracking> StatisticTracker::GetUserStatisticTracking() const {
    return _gameData->GetProfileData<UserStatisticTracking>();
}

// A reference into the stored record, not a copy. OnCompleteMatch writes through it and
// SaveRecords saves through a fresh lookup, so both must reach the same object.
Statistic& StatisticTracker::GetStatistic() const {
    return *GetUserStatistic()->statistic;
}

bool StatisticTracker::IsTutorialMatch(const MatchData& match) const {
    return _ftueSystem->IsFTUEMatch(&match);
}

// `resign` holds the id of the player who gave up. An opponent who resigns after two complete
// rounds gives true, after three false.
bool StatisticTracker::IsOpponentConcedeSoon(const MatchData& match) const {
    return match.Resigned() && match.resign != UserId() && match.TotalRoundComplete() < roundsOfAFairMatch;
}

void StatisticTracker::OnNewMatch() {
    GetUserStatistic()->IncreaseGameStarted();
}

void StatisticTracker::OnNewRound() {
    GetUserStatistic()->IncreaseRoundStarted();
}

void StatisticTracker::OnCompleteTurn(const MatchPtr& match, const RoundPtr& round) {
    GetUserStatisticTracking()->TopicIncreasePlayedTimes(round->categoryId);
    // The first turn outside the tutorial already counts as a played round, so that the player's
    // attributes reach the backend without waiting for the opponent to finish the round. Once
    // playedRound has left 0, this branch is not taken again.
    if (!IsTutorialMatch(*match) && GetStatistic().playedRound == 0) {
        GetUserStatistic()->IncreasePlayedRound();
        updatePlayRankToBC();
    }
}

void StatisticTracker::OnCompleteRound(const MatchPtr& match, const RoundPtr& round) {
    // Without a turn of the local player there is nothing to record, and the round stays
    // untouched.
    const auto turn = round->FindPlayer(UserId());
    if (!turn) {
        return;
    }
    // Moves the local player's entry to the front of the round itself, keeping the order of the
    // others: [opponent, local] becomes [local, opponent].
    std::ranges::stable_partition(round->players, [&](const auto& entry) { return entry == turn; });
    RecordAnswers(*round, *turn);

    // Has to be read before the statistics change below, as the comparison afterwards tells
    // whether this round moved the player to another rank.
    const std::string rankBefore = _userInfoManager->GetMultiplayerRankedId();
    GetUserStatistic()->IncreasePlayedRound();
    GetUserStatistic()->CheckAndApplyPlayerSkillsStat();
    // Tutorial rounds count in the statistics above, but send neither the rank nor the analytics
    // property.
    if (!IsTutorialMatch(*match)) {
        if (_userInfoManager->GetMultiplayerRankedId() != rankBefore) {
            updatePlayRankToBC();
        }
        if (_analytics) {
            _analytics->SetUserProperty("played_round", GetStatistic().playedRound);
        }
    }
    SaveRecords();
}

void StatisticTracker::RecordAnswers(const RoundData& round, const RoundPlayerData& turn) {
    const auto statistic = GetUserStatistic();
    const auto tracking = GetUserStatisticTracking();

    const int common = CountValid(turn, Answer::Rarity::common);
    const int uncommon = CountValid(turn, Answer::Rarity::uncommon);
    const int rare = CountValid(turn, Answer::Rarity::rare);
    statistic->IncreaseAnswers(common, uncommon, rare);

    int score = 0;
    for (const AnswerViewModel& answer : turn.answers) {
        // Sums the scores of all answers, valid or not, and stops at the limit of int instead of
        // overflowing.
        score = SaturatingAdd(score, answer.getScore());
    }
    tracking->TopicIncreaseScore(round.categoryId, score);
    // Follows the topic's new score, so that the topics handed over include this round.
    statistic->ChangeTopic(tracking->topics);

    const auto opponent = round.FindOpponent();
    // A tie is no win, and neither is a round in which no opponent is found.
    const bool hasWon = opponent && turn.getScore() > opponent->getScore();
    statistic->AddPlayerSkillsData(round.categoryId, common, uncommon, rare, hasWon ? 1 : 0, BonusShare(turn));
}

void StatisticTracker::OnCompleteMatch(const MatchPtr& match) {
    const Result result = match->GetResult();
    const int score = ValueOr(match->GetTotalAnswerScore(), UserId());
    // The bonus counts for the leaderboard only: a win with 120 adds 120 to totalScore and 150 to
    // leaderboardScore.
    const int points = SaturatingAdd(score, LeaderboardBonus(result));

    Statistic& statistic = GetStatistic();
    statistic.totalScore = SaturatingAdd(statistic.totalScore, score);
    statistic.leaderboardScore = SaturatingAdd(statistic.leaderboardScore, points);

    const auto tracking = GetUserStatisticTracking();
    // Results are kept per opponent, with an entry made at the first match against one.
    // ChangeResult then gets them with this match counted in.
    tracking->GetOrCreateResult(OpponentId(*match)).Increase(result);
    GetUserStatistic()->ChangeResult(tracking->results);
    SaveRecords();

    // Posts the running total, not this match's points. With 0 points the total has not moved, so
    // there is nothing new to send.
    if (points != 0) {
        _brainCloud->Request(std::make_shared<PostScoreToLeaderboard>(BrainCloudSystem::GLOBAL_LEADERBOARD_ID,
                                                                      statistic.leaderboardScore));
    }
    GetUserStatistic()->IncreaseCompletedGame();
}

// Sends the rank together with the multiplayer version and the current language, all read at the
// moment of the call. Analytics gets the rank only when it is available.
void StatisticTracker::updatePlayRankToBC() {
    const std::string rankId = _userInfoManager->GetMultiplayerRankedId();
    _brainCloud->Request(std::make_shared<UpdateAttributes>(PlayerAttributes::Of(
        _database->Get<MultiplayerConfig>()->OverridableVersion(), rankId, _localization->currentLanguage)));
    if (_analytics) {
        _analytics->SetUserProperty("player_rank", rankId);
    }
}

void StatisticTracker::OnInventoryChanged(const GameItem& item, int quantityDelta) {
    const int stars = _inventory->GetItemQuantity(ItemId::Star);
    // Only a decrease counts as use, turned positive for the record: a change of -2 adds two used
    // items. Gains skip this step but still refresh the star count below.
    if (quantityDelta < 0) {
        GetUserStatistic()->AddUsedItem(item.id, -quantityDelta);
        GetUserStatistic()->UpdateMostUsedItem(stars);
    }
    if (item.id == ItemId::Star) {
        InventoryHelper::Get().StarCount = stars;
    }
}

void StatisticTracker::SaveRecords() const {
    GetUserStatistic()->Save();
    GetUserStatisticTracking()->Save();
}

// The earlier tracker is unsubscribed before the new one subscribes, so no event reaches both.
// Init then puts the new one in the Locator.
void InitStatisticTrackerJob::Execute() {
    if (StatisticTracker* const previous = Locator<StatisticTracker>::Instance()) {
        previous->UnregisterEvents();
    }
    Container::Global().BindNew<StatisticTracker>().Init();
}

} // namespace plinkary
