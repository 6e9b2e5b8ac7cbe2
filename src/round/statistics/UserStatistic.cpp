/*
 * Updates the local player's statistics and answers questions drawn from them. Changes go to the
 * shared `statistic`, where several counters come in pairs, one for the lifetime and one for the
 * day. The skill averages take three steps: `IncreasePlayedRound` advances the count of rounds
 * towards the threshold, `AddPlayerSkillsData` fills the window, and
 * `CheckAndApplyPlayerSkillsStat` turns the window into averages once the threshold is reached.
 */
#include "round/statistics/UserStatistic.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/PlayerSkillsConfig.h"
#include "core/inventory/GameItem.h"
#include "core/inventory/InventoryHelper.h"
#include "engine/device/Device.h"
#include "round/categories/CategoryDB.h"
#include "round/match/MatchData.h"

namespace plinkary {
namespace {

// The configuration's `defaultValuesRounds` is the number of rounds needed; the player's field of
// the same name is the count so far.
int SkillThreshold() {
    return PVGameDatabase::Instance()->Get<PlayerSkillsConfig>()->defaultValuesRounds;
}

/// The keys of the entries that qualify, by ascending value; equals keep the map's order.
template <class Map, class Qualifies, class Value>
std::vector<std::string> Ranked(const Map& map, Qualifies qualifies, Value valueOf) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : map) {
        if (qualifies(entry)) {
            keys.push_back(key);
        }
    }
    // Values are looked up by key while sorting, so `valueOf` must give the same answer each time.
    // `std::invoke` lets it be a member function pointer or a function object.
    std::ranges::stable_sort(keys, {}, [&](const std::string& key) { return std::invoke(valueOf, map.at(key)); });
    return keys;
}

constexpr auto everything = [](const auto&) { return true; };

} // namespace

void UserStatistic::OnDeserialized() {
    // The other methods dereference `statistic` without a check, so a null left by loading has to
    // be replaced here.
    if (!statistic) {
        statistic = std::make_shared<Statistic>();
    }
}

void UserStatistic::IncreaseAnswers(int common, int uncommon, int rare) {
    statistic->commonAnswers += common;
    statistic->unCommonAnswers += uncommon;
    statistic->rareAnswers += rare;
}

void UserStatistic::IncreasePlayedRound() {
    ++statistic->playedRound;
    statistic->TrackingRoundCompletedDaily();
    // The count stops at the threshold. With a threshold of 5, the fifth round brings it to 5 and
    // later rounds leave it there; should the configured threshold rise, counting resumes.
    if (statistic->playerSkills.defaultValuesRounds < SkillThreshold()) {
        ++statistic->playerSkills.defaultValuesRounds;
    }
}

void UserStatistic::ChangeTopic(const UserStatisticTracking::Topics& topics) {
    // The best is at the back and the worst at the front, so a single category is both. Among
    // equal averages, the best is the last in the map's order and the worst the first.
    const auto ranked = Ranked(topics, everything, &TopicStatistic::AverageScore);
    statistic->bestTopic = ranked.empty() ? "" : ranked.back();
    statistic->worstTopic = ranked.empty() ? "" : ranked.front();
}

void UserStatistic::ChangeResult(const UserStatisticTracking::Results& results) {
    // The totals are rebuilt from zero, so a second call with the same results does not count them
    // twice.
    statistic->wins = statistic->losses = statistic->draws = 0;
    for (const auto& [opponentId, result] : results) {
        statistic->wins += result.Wins();
        statistic->losses += result.Losses();
        statistic->draws += result.Draws();
    }
    // An opponent with both wins and losses enters both lists. 4 wins and 1 loss are worth 5/7,
    // about 0.71, and a single win 2/3, so the first of these opponents would be the best.
    const auto beaten =
        Ranked(results, [](const auto& each) { return each.Wins() > 0; }, &ResultStatistic::AverageValue);
    const auto lostTo =
        Ranked(results, [](const auto& each) { return each.Losses() > 0; }, &ResultStatistic::AverageValue);
    statistic->bestOpponent = beaten.empty() ? std::nullopt : std::optional(beaten.back());
    statistic->worstOpponent = lostTo.empty() ? std::nullopt : std::optional(lostTo.front());
}

void UserStatistic::AddPlayerSkillsData(const std::string& categoryId, int common, int uncommon, int rare, int result,
                                        float answersWithBonusPercent) {
    if (const auto counts = PVGameDatabase::Instance()->Get<CategoryDB>()->GetAmountForEachRarity(categoryId)) {
        const auto shares = CalculateAnswerRarityPercent(*counts, common, uncommon, rare);
        // The values are matched by position, so their order has to follow the fields of
        // `PlayerSkillPerRound`.
        statistic->playerSkills.AddRoundInfoData({shares[0], shares[1], shares[2], result, answersWithBonusPercent});
    }
}

void UserStatistic::CheckAndApplyPlayerSkillsStat() {
    // Below the threshold the window still fills up, but the averages keep their starting values.
    if (statistic->playerSkills.defaultValuesRounds >= SkillThreshold()) {
        statistic->playerSkills.UpdateNewPlayerSkills();
    }
}

std::array<float, 3> UserStatistic::CalculateAnswerRarityPercent(const std::array<int, 4>& answerRarity, int common,
                                                                 int uncommon, int rare) {
    const auto share = [](int found, int all) {
        // 3 found of 12 give 0.25. A rarity without answers gives 0 instead of a division by zero.
        // The fourth count of `answerRarity` is not read.
        return all > 0 ? static_cast<float>(found) / static_cast<float>(all) : 0;
    };
    return {share(common, answerRarity[0]), share(uncommon, answerRarity[1]), share(rare, answerRarity[2])};
}

void UserStatistic::AddUsedItem(const std::string& itemId, int quantity) {
    // Uses of "next_category" are added to those of `ItemId::ExtraAnswer`, so the ranking sees the
    // two as one item.
    statistic->usedItems[itemId == "next_category" ? ItemId::ExtraAnswer : itemId] += quantity;
    Save();
}

void UserStatistic::IncreaseCompletedGame() {
    ++statistic->playedGame;
    statistic->TrackingGameCompletedDaily();
    Save();
}

void UserStatistic::IncreaseGameStarted() {
    ++statistic->startGame;
    statistic->TrackingGameStartedDaily();
    Save();
}

void UserStatistic::IncreaseRoundStarted() {
    ++statistic->startRound;
    statistic->TrackRoundStartedDaily();
    Save();
}

void UserStatistic::IncreaseRewardWatched() {
    ++statistic->rewardAdsWatched;
    statistic->TrackingRewardDaily();
    Save();
}

void UserStatistic::IncreaseInterstitialWatched() {
    ++statistic->interstitialAdsWatched;
    statistic->TrackingInterstitialDaily();
    Save();
}

void UserStatistic::IncreaseDisputesSent() {
    ++statistic->disputesSent;
    Save();
}

void UserStatistic::IncreaseTotalPurchased(std::string_view /*productId*/, float price) {
    ++statistic->totalPurchased;
    statistic->totalMoneySpent += price;
    statistic->TrackingPurchaseDaily();
    Save();
}

void UserStatistic::TrackingSession() {
    ++statistic->sessionTotal;
    statistic->TrackingSessionDaily();
    Save();
}

void UserStatistic::TrackingTimeTrialPlayed() {
    ++statistic->timeTrialPlayed;
    statistic->TrackingTimeTrialDaily();
    Save();
}

void UserStatistic::SetHightScoreTimeTrial(int score) {
    // An equal or lower score changes nothing and does not save.
    if (score > statistic->timeTrialHighScore) {
        statistic->timeTrialHighScore = score;
        Save();
    }
}

void UserStatistic::DisableToastTournament() {
    statistic->showToastTournament = false;
    Save();
}

void UserStatistic::UpdateVersion() {
    statistic->version = Device::Get().appVersion;
    Save();
}

bool UserStatistic::CheckListAssigned(const MatchData& match) {
    const auto round = match.LastRound();
    // A round is identified by its category: match "m1" with category "c7" gives "m1-c7", and a
    // match without a round gives "m1-". Asking also records the key, so a second call for the
    // same round answers false.
    const std::string key = match.id + "-" + (round ? round->categoryId : "");
    const bool isNew = !Contains(statistic->matchListAssign, key);
    Log::Info("CheckListAssigned {} {}", key, isNew);
    if (isNew) {
        statistic->matchListAssign.push_back(key);
        Save();
    }
    return isNew;
}

std::string UserStatistic::UsedItemAtRank(std::size_t rank) const {
    // Negation turns the ascending order into most used first, and in 64 bits even the lowest int
    // can be negated without overflow. With uses a 2, b 5 and c 5, and b ahead of c in the map,
    // the ranking is b, c, a; rank 3 falls back to `ItemId::ExtraTime`.
    const auto ranked = Ranked(statistic->usedItems, everything, std::negate<std::int64_t>());
    return rank < ranked.size() ? ranked[rank] : ItemId::ExtraTime;
}

std::string UserStatistic::GetRealItemId(const std::string& itemId) const {
    // An id other than the two placeholders is returned unchanged. A placeholder is resolved from
    // the current counts, so it may give another item later.
    if (itemId == ItemId::MostUsed) {
        return GetMostUsedItem();
    }
    return itemId == ItemId::SecondMostUsed ? GetMostSecondUsedItem() : itemId;
}

void UserStatistic::UpdateMostUsedItem(int curentStarAvailable) const {
    InventoryHelper& helper = InventoryHelper::Get();
    // The helper gets a snapshot. `AddUsedItem` does not refresh it, so this has to be called
    // again for new counts to show.
    helper.StarCount = curentStarAvailable;
    helper.MostUsedItemId = GetMostUsedItem();
    helper.SecondMostUsedItemId = GetMostSecondUsedItem();
}

int UserStatistic::GetAllAdsWatched() const {
    // A player who has watched no ads gets the same answer as one who has watched a single ad.
    return std::max(1, statistic->rewardAdsWatched + statistic->interstitialAdsWatched);
}

int UserStatistic::GetAllAdsWatchedToDay() const {
    const UserDailyTracking& today = statistic->userDailyTracking;
    return std::max(1, today.interstitialWatched + today.rewardWatched);
}

} // namespace plinkary
