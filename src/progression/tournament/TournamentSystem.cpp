/*
 * Carries the player through tournaments: keeps a saved model for each open one, books match
 * results on its current tier and pays the prizes. UpdateUserTournamentModel has to create the
 * model before the other methods can find it. PlayTournament then reopens or creates a bot match
 * and lists its id in the current tier; a completed round leads to UpdateTournamentMatch, which
 * finds the model by that id and completes or fails the tier. CollectCurrentTierReward pays a
 * collectable tier and moves on. Settings come from the shared config, and progress lives in the
 * saved record.
 */
#include "progression/tournament/TournamentSystem.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "core/player/UserCategory.h"
#include "core/saves/GameData.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/manager/MatchManager.h"
#include "matches/play/MatchScreens.h"
#include "progression/tournament/TournamentConfig.h"
#include "round/categories/CategoryDB.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "ui/manager/UIManager.h"
#include "ui/pages/TournamentPages.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {
namespace {

/// The frame is replaced once the player holds it this many times or more.
constexpr int framesBeforeReplacement = 5;

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void TournamentSystem::Initialize() {
    // Overrides whatever the loaded table says, and EnablePowerup() below reads this same field.
    _database->Get<TournamentConfig>()->EnablePowerup = false;
    for (const std::string& id : Config().UnplayableIds()) {
        Log::Warning("Tournament {} is left out: its schedule or prizes cannot be played", id);
    }
    UpdateUserTournamentModel();
    if (IsLanguageAvailable()) {
        _matchManager->onCompleteRound.Connect(this, &TournamentSystem::OnCompleteRound);
    }
}

// A missing match, or one that is not part of a tournament, changes nothing here.
void TournamentSystem::OnCompleteRound(const MatchPtr& match, const RoundPtr&) {
    if (match && match->IsTournamentMatch) {
        UpdateTournamentMatch(*match);
    }
}

const TournamentConfig& TournamentSystem::Config() const {
    return *_database->Get<TournamentConfig>();
}

std::shared_ptr<UserTournamentModel> TournamentSystem::Record() const {
    return _gameData->GetProfileData<UserTournamentModel>();
}

bool TournamentSystem::IsLanguageAvailable() const {
    return Config().IsUserLanguageSystemAvailable(*_localization);
}

// Brings the saved models in line with the tournaments that are open now. Stale ones go first, so
// a model from a past cycle makes room for a fresh one in the same call. The record is saved only
// when something was dropped or added.
void TournamentSystem::UpdateUserTournamentModel() {
    const auto record = Record();
    auto& models = record->AvailableTournamentModels;
    // Each menu that opens asks, and mostly nothing has changed.
    if (!IsLanguageAvailable()) {
        if (!models.empty()) {
            models.clear();
            record->Save();
        }
        return;
    }
    const TournamentConfig& config = Config();
    // A player who was away for a whole wait comes back to a new cycle, which starts at tier 1. A clock set back finds
    // a model of a later cycle, which stays: starting that earlier cycle again would pay its tiers twice.
    const auto stale = [&](const TournamentModel& model) {
        const Tournament* const tournament = config.Get(model.tournamentConfigId);
        // Get also gives null for a tournament that cannot be played, so its model goes too, and
        // the schedule asked for a cycle below is one that parses.
        if (!tournament || model.tierModels.empty()) {
            return true;
        }
        const int cycle = tournament->time.GetTournamentCycle();
        // For a model of cycle 2: in cycle 3 it is dropped; in cycle 2 it stays while the
        // tournament is available and is dropped once the wait begins; in cycle 1 it stays.
        return cycle > model.cycle || (cycle == model.cycle && !config.IsTournamentAvailable(model.tournamentConfigId));
    };
    bool changed = std::erase_if(models, stale) > 0;
    for (const Tournament* const tournament : config.GetAvailableTournaments()) {
        // One model for each configured tournament: a model that was kept, even one of a later
        // cycle, stops a second from being added.
        if (std::ranges::find(models, tournament->id, &TournamentModel::tournamentConfigId) == models.end()) {
            models.push_back(TournamentModel::Create(tournament->id, tournament->time.GetTournamentCycle(),
                                                     config.NumOfTierPerTournament));
            changed = true;
        }
    }
    if (changed) {
        record->Save();
    }
}

// The reference leads into the saved record itself. UpdateUserTournamentModel may erase from or
// add to that list, so pointers to its models should not be kept across a call to it.
const std::vector<TournamentModel>& TournamentSystem::GetAvailableTournamentModel() const {
    return Record()->AvailableTournamentModels;
}

// Books the result of a match on the current tier of the tournament that lists it. The tier itself
// changes only if the match is listed in that tier; a match from another tier still counts towards
// the totals below and is still announced.
void TournamentSystem::UpdateTournamentMatch(const MatchData& match) {
    const auto record = Record();
    TournamentModel* const model = record->FindTournamentWhichContainMatch(match.id);
    const Tournament* const tournament = model ? Config().Get(model->tournamentConfigId) : nullptr;
    TournamentTierModel* const tier = model ? model->GetCurrentTierModel() : nullptr;
    if (!tournament || !tier) {
        return;
    }
    // Copied, because a listener to the events below may remove the model and its id with it. For
    // the same reason neither the model nor the tier pointer is used again after an event is sent.
    const std::string modelId = model->id;
    const bool inThisTier = Listed(tier->matchIds, match.id);
    const bool booked = Listed(tier->winMatchIds, match.id);
    switch (match.GetResult()) {
    case Result::Win:
        // The booked check keeps a win that is reported twice from being listed twice or
        // completing the tier twice.
        if (inThisTier && !booked) {
            tier->winMatchIds.push_back(match.id);
            const auto position = std::ranges::find(tier->matchIds, match.id) - tier->matchIds.begin();
            // The match's place in the tier decides: with three rounds a tier, a win at index 2
            // gives 2 + 1 == 3 and completes it, while a win at index 0 or 1 is only added to the
            // list.
            if (position + 1 == tournament->numOfRoundPerTier) {
                tier->tierStatus = TournamentTierStatus::Complete;
                OnCurrentTierCompleted.Emit(modelId);
            }
        }
        break;
    // A draw ends the tier just as a loss does.
    case Result::Lose:
    case Result::Draw:
        if (inThisTier) {
            tier->tierStatus = TournamentTierStatus::Fail;
            OnCurrentTierFail.Emit(modelId);
        }
        break;
    // A match without a result yet leaves the tier as it is, but the round still counts below.
    default:
        break;
    }
    // Looked up again: a listener may have changed the list of models.
    if (TournamentModel* const again = record->GetAvailableTournament(modelId)) {
        ++again->numOfRoundPlayedInTournament;
    }
    ++record->TournamentRoundPlayedInTotal;
    OnTournamentMatchCompleted.Emit(modelId, match.id);
    record->Save();
    _gameEvent->Track(GameEvent::Game::Complete_Round, _matchManager->FindMatch(match.id));
}

// The tier index starts at 0. An unknown tournament or an index outside the saved tiers gives
// false, and a tier needs both its full number of matches and the complete status.
bool TournamentSystem::CheckTierCompleted(const std::string& tournamentId, int tierIndex) const {
    const auto record = Record();
    const TournamentModel* const model = record->GetAvailableTournament(tournamentId);
    const Tournament* const tournament = Config().Get(tournamentId);
    if (!model || !tournament) {
        Log::Warning("Tournament {} doesn't exist! Please investigate!", tournamentId);
        return false;
    }
    if (tierIndex < 0 || tierIndex >= std::ssize(model->tierModels)) {
        return false;
    }
    const TournamentTierModel& tier = model->tierModels[tierIndex];
    return std::ssize(tier.matchIds) >= tournament->numOfRoundPerTier &&
           tier.tierStatus == TournamentTierStatus::Complete;
}

// The number of tiers comes from the config, not from the model. If the config asks for four and
// the model holds three, index 3 is out of range and the tournament does not count as completed.
bool TournamentSystem::CheckTournamentCompleted(const std::string& tournamentId) const {
    for (int tier = 0; tier < Config().NumOfTierPerTournament; ++tier) {
        if (!CheckTierCompleted(tournamentId, tier)) {
            return false;
        }
    }
    return true;
}

// False without a model; a model with no tiers at all would give true.
bool TournamentSystem::HaveReceivedTournamentRewards(const std::string& tournamentId) const {
    const auto record = Record();
    const TournamentModel* const model = record->GetAvailableTournament(tournamentId);
    return model && std::ranges::all_of(model->tierModels, &TournamentTierModel::hasCollectedTierReward);
}

// Opens the result screen for the tier's latest match, or for a new one when that match is over or
// gone. A tier that is already complete or failed opens nothing; a failed one has to go through
// ResetCurrentTierOfTournament first.
void TournamentSystem::PlayTournament(const std::string& tournamentId, Callback<> onMatchAccepted) {
    const auto record = Record();
    TournamentModel* const model = record->GetAvailableTournament(tournamentId);
    TournamentTierModel* const tier = model ? model->GetCurrentTierModel() : nullptr;
    if (!tier || tier->tierStatus != TournamentTierStatus::Uncomplete) {
        return;
    }
    MatchPtr match = tier->matchIds.empty() ? nullptr : _matchManager->FindMatch(tier->matchIds.back());
    // A won match that was cleaned away keeps its place, since the place of later matches decides
    // when the tier is complete. Removing it would make the tier one match longer.
    if (!match && !tier->matchIds.empty() && !Listed(tier->winMatchIds, tier->matchIds.back())) {
        // The match was cleaned away before it was finished, so its place goes to a new one.
        tier->matchIds.pop_back();
        record->Save();
    }
    // A match that the player has not played, or that is not over, is shown again instead of being
    // replaced. With two matches listed and the second one over, the new match takes index 2.
    if (!match || (match->DidUserPlayedThisTournamentMatch() && match->IsTournamentMatchOver())) {
        match = CreateNewTournamentMatchWithBot(tournamentId);
        if (!match) {
            return;
        }
    }
    _uiManager->Show<ResultScreen>(ResultScreenParameter{
        .matchId = match->id, .isFromInGame = false, .onMatchAcceptedCallback = std::move(onMatchAccepted)});
}

// Gives null when any part is lacking. Everything is checked and drawn before the match is
// created, so a failure leaves no match behind that belongs to no tournament.
MatchPtr TournamentSystem::CreateNewTournamentMatchWithBot(const std::string& tournamentId) {
    const Tournament* const tournament = Config().Get(tournamentId);
    const auto record = Record();
    TournamentModel* const model = record->GetAvailableTournament(tournamentId);
    if (!tournament || !model || !model->GetCurrentTierModel()) {
        return nullptr;
    }
    // Drawn before the category, because drawing a category marks it as played and a missing bot
    // would use one up for nothing.
    const auto bot = RandomBotAIOpponent(*tournament);
    if (!bot) {
        return nullptr;
    }
    Log::Info("CreateNewTournamentMatchWithBot Tag {}", tournament->wordListTag);
    const std::string categoryId = GetRandomCateByTag(*tournament);
    if (categoryId.empty()) {
        return nullptr;
    }
    MatchPtr match = _matchManager->CreateTournamentMatch(*bot->profile, categoryId);
    // UpdateTournamentMatch finds the tournament through this entry; without it the result would
    // be ignored.
    record->AddMatchToTournament(tournamentId, match->id);
    return match;
}

// Picks a bot from the player's average of rounds won and a target win rate. The target follows
// how many of the third tier's prize the player holds: two held asks for level 2.
std::shared_ptr<BotAI> TournamentSystem::RandomBotAIOpponent(const Tournament& tournament) const {
    // at() throws when there is no third prize. A tournament that came from Config().Get has one,
    // as those without it count as unplayable.
    const int frameLevel = _inventory->GetItemQuantity(tournament.rewards.at(Tournament::FramePrizeIndex).rewardId);
    const float target = Config().GetTargetWinRateByFrameLevel(frameLevel);
    const float playerWinRate = _gameData->GetProfileData<UserStatistic>()->statistic->playerSkills.avgRoundWon;
    return _database->Get<BotAIConfig>()->GetRandomBotByPlayerWinRate(playerWinRate, target);
}

// Draws an enabled category with the tournament's tag, going through all of them before one
// repeats. Without such a category it falls back to a random one, which is not marked as played;
// an empty id means there was none at all.
std::string TournamentSystem::GetRandomCateByTag(const Tournament& tournament) const {
    const auto categories = _database->Get<CategoryDB>();
    // In the player's language: a tag is shared by the categories of every language.
    std::vector<CategoryPtr> tagged = categories->GetCategoriesByTag(&*_localization, {tournament.wordListTag});
    std::erase_if(tagged, [](const CategoryPtr& category) { return !category || !category->enable; });
    if (tagged.empty()) {
        const CategoryPtr any = categories->GetRandom(&*_localization);
        return any ? any->id : "";
    }
    const auto played = _gameData->GetProfileData<UserCategory>();
    const auto isPlayed = [&](const CategoryPtr& category) {
        return played->IsTournamentCategoryPlayed(tournament.wordListTag, category->id);
    };
    // Starts a new pass once all are used. With A, B and C all played, the marks are cleared and
    // the filter below, which asks again, keeps all three; without the reset it would leave
    // nothing to draw from.
    if (std::ranges::all_of(tagged, isPlayed)) {
        played->ResetPlayedTournamentCategory(tournament.wordListTag);
    }
    std::erase_if(tagged, isPlayed);
    const CategoryPtr chosen = ChooseRandomly(tagged);
    played->AddPlayedTournamentCategory(tournament.wordListTag, chosen->id);
    return chosen->id;
}

// The tier's status is not looked at here, so the caller decides when a tier may start over.
void TournamentSystem::ResetCurrentTierOfTournament(const std::string& tournamentId) {
    const auto record = Record();
    TournamentModel* const model = record->GetAvailableTournament(tournamentId);
    if (TournamentTierModel* const tier = model ? model->GetCurrentTierModel() : nullptr) {
        tier->ResetTier();
        record->Save();
    }
}

// The prize for the model's current tier, or null when that tier has no entry in the list. A frame
// gives way to the last prize in the list once enough are held: with four held the frame is still
// given, with five it is not. The answer can therefore change as soon as a prize has been added to
// the inventory.
const TournamentTierReward* TournamentSystem::CurrentPrize(const TournamentModel& model) const {
    const Tournament* const tournament = Config().Get(model.tournamentConfigId);
    if (!tournament || model.currentTier < 0 || model.currentTier >= std::ssize(tournament->rewards)) {
        return nullptr;
    }
    const TournamentTierReward& entry = tournament->rewards[model.currentTier];
    const auto item = _database->Get<VirtualGoods>()->Get(entry.rewardId);
    if (item && item->HasTag(ItemTagCode::Frame) &&
        _inventory->GetItemQuantity(entry.rewardId) >= framesBeforeReplacement) {
        return &tournament->rewards.back();
    }
    return &entry;
}

Reward TournamentSystem::GetRealReward(const TournamentTierReward& entry) const {
    Reward reward = Reward::Fixed(_database->Get<VirtualGoods>()->Get(entry.rewardId), entry.quantity);
    // Both bounds equal the configured quantity, so a prize of 3 reads as 3 to 3 and matches what
    // AddRewardIntoUserInventory adds.
    reward.minQuantity = reward.maxQuantity = entry.quantity;
    return reward;
}

// Adds the prize and returns it for display. Without a prize the reward is empty, and an unknown
// item is logged with nothing added; CollectCurrentTierReward tells both cases by the missing
// item.
Reward TournamentSystem::AddRewardIntoUserInventory(TournamentModel& model) {
    const TournamentTierReward* const prize = CurrentPrize(model);
    if (!prize) {
        return {};
    }
    Reward reward = GetRealReward(*prize);
    if (reward.yieldItem) {
        _inventory->Add(reward.yieldItem, prize->quantity);
    } else {
        Log::Warning("Tournament {} has an unknown prize {}", model.id, prize->rewardId);
    }
    return reward;
}

// Pays the current tier once and moves the model on. The id is taken by value because a coroutine
// can outlive the caller's string.
Routine TournamentSystem::CollectCurrentTierReward(std::string tournamentId) {
    const auto record = Record();
    TournamentModel* const model = record->GetAvailableTournament(tournamentId);
    TournamentTierModel* const tier = model ? model->GetCurrentTierModel() : nullptr;
    if (!tier || !tier->IsCollectable()) {
        co_return;
    }
    // Marked as paid in the same save as the payment, before anything is shown. A refused save leaves the tier due.
    Grant grant(*_inventory);
    grant.Touch(record);
    // Has to come before AdvanceNextTier, since the prize is chosen by the model's current tier;
    // the other way round, the next tier's prize would be paid.
    const Reward reward = AddRewardIntoUserInventory(*model);
    tier->hasCollectedTierReward = true;
    model->AdvanceNextTier();
    if (!grant.Save()) {
        co_return;
    }
    // Without an item there is nothing to show, though the tier has been marked and passed all the
    // same.
    if (reward.yieldItem) {
        co_await ShowTournamentReward(reward);
    }
}

// The reward is held by value so that it lasts for as long as the dialog is open.
Routine TournamentSystem::ShowTournamentReward(Reward reward) {
    co_await _uiManager->Show<RewardDialog>(RewardUiData::Create(reward))
        ->SetAnalyticName("RewardDialog")
        ->WaitComplete();
}

// Clears both sides together: the matches, and the record that lists their ids. Clearing only the
// matches would leave tiers pointing at matches that can no longer be found.
void TournamentSystem::RemoveAllTournamentMatchFromUserMatch() {
    _gameData->GetProfileData<UserMatch>()->RemoveAllTournamentMatches();
    Record()->Reset();
}

RandomRange TournamentSystem::BotResponseTimeInMinute() const {
    return Config().botResponseTimeInMinute;
}

// One draw from the range above, so two calls may give different minutes.
int TournamentSystem::BotRandomResponseMinute() const {
    return Config().GetBotRandomResponseMinute();
}

std::string TournamentSystem::NotificationIcon() const {
    return Config().notificationIcon;
}

// False when no tournament section exists or the match is unknown.
bool TournamentSystem::IsShowingMatch(const std::string& matchId) const {
    const ITournamentSection* const section = FindObjectOfType<ITournamentSection>();
    const MatchPtr match = _matchManager->FindMatch(matchId);
    return section && match && section->IsMatchInCurrentTournamentPage(*match);
}

void TournamentSystem::ShowMatch(const std::string& matchId) {
    ITournamentSection* const section = FindObjectOfType<ITournamentSection>();
    if (const MatchPtr match = _matchManager->FindMatch(matchId); section && match) {
        section->MoveToTournamentPageWitchContains(*match);
    }
}

bool TournamentSystem::EnablePowerup() const {
    return Config().EnablePowerup;
}

// Frames from tournament prizes are unavailable just where the language has no tournaments to win
// them in; elsewhere the list is empty.
std::vector<std::string> TournamentSystem::GetUnavailableFrames() const {
    return IsLanguageAvailable() ? std::vector<std::string>{} : Config().GetAllFrameRewardsFromTournaments();
}

} // namespace plinkary
