/*
 * Holds the rules of the story ladder: what a level requires, what it pays, and how a player
 * starts, rerolls and advances. Queries work from the player's record and the config table on each
 * call, so they reflect a change at once. Actions that touch both the inventory and the record go
 * through a Grant, which is saved once at the end, and dialogs and events follow a successful
 * save. A changed table waits behind ShouldApplyNewConfigLater until a reroll or an advance, so
 * the level being played keeps its topic.
 */
#include "progression/story/StoryModeSystem.h"

#include "backend/cloud/ProfileUpload.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/Grant.h"
#include "core/inventory/ItemTables.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "core/time/TimeSystem.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "matches/ranks/UserExperienceHandler.h"
#include "progression/story/StoryModeCompletedScreen.h"
#include "progression/story/StoryModeDataChecker.h"
#include "progression/story/UserStoryModeModel.h"
#include "round/categories/CategoryDB.h"
#include "round/match/MatchData.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

namespace {

constexpr char frameTag[] = "frame";
constexpr int framesHeldAtMost = 4;

} // namespace

StoryModeSystem::StoryModeSystem() : rerollStoryModeSource{"StoryMode_Reroll"} {}

std::shared_ptr<StoryModeConfig> StoryModeSystem::storyModeConfig() const {
    return _gameDatabase->Get<StoryModeConfig>();
}

std::shared_ptr<UserStoryModeModel> StoryModeSystem::userStoryModeModel() const {
    return _gameData->GetProfileData<UserStoryModeModel>();
}

void StoryModeSystem::Initialize() {
    StoryModeDataChecker checker;
    // The checker is a local object, so it is injected by hand before use. It runs first because
    // the rest of the system expects the ladder and the pool to be filled.
    GetContainer().Inject(checker);
    checker.Initialize();
    ResetDailyAnalytics();
    userStoryModeModel()->Save();
}

void StoryModeSystem::ResetDailyAnalytics() {
    const auto model = userStoryModeModel();
    const DateTime now = TimeSystem::Now();
    // Compares calendar days rather than elapsed hours: 23:59 and 00:01 are different days. A
    // clock set back to an earlier day resets the count too.
    if (model->Analytics.DailyTrackingTime.Date() != now.Date()) {
        model->Analytics.DailyTrackingTime = now;
        model->Analytics.LevelCompletedToday = 0;
        model->Save();
    }
}

// Queries

std::shared_ptr<const StoryModeInfo> StoryModeSystem::GetStoryModeInfo(const std::string& id) const {
    // An empty id stands for the player's current level. The other queries that take an id pass it
    // through here and inherit that meaning.
    return storyModeConfig()->GetStoryModeInfo(id.empty() ? userStoryModeModel()->CurrentLevelInfoId() : id);
}

std::shared_ptr<Category> StoryModeSystem::GetCategoryByStoryModeId(const std::string& id) const {
    const auto info = GetStoryModeInfo(id);
    return info ? _gameDatabase->Get<CategoryDB>()->GetCategoryById(info->CategoryId) : nullptr;
}

int StoryModeSystem::GetTotalAnswersRequired(const std::string& id) const {
    const auto info = GetStoryModeInfo(id);
    const auto category = GetCategoryByStoryModeId(id);
    if (!info || !category) {
        return 0;
    }
    // In single precision, as the table's designers counted: 0.3 of 47 is 14.
    const float required = info->PercentOfAnswersRequired * static_cast<float>(category->answers.size());
    return static_cast<int>(required);
}

bool StoryModeSystem::IsCurrentStoryModeLevelCompleted() const {
    return std::ssize(userStoryModeModel()->CurrentLevelAnswers) >= GetTotalAnswersRequired();
}

// Gives a fraction, not a percentage: 7 of 14 is 0.5. A requirement of 0 gives 0 and avoids the
// division.
float StoryModeSystem::GetAnswerProgressPercent() const {
    const int required = GetTotalAnswersRequired();
    return required == 0
               ? 0.0f
               : static_cast<float>(userStoryModeModel()->CurrentLevelAnswers.size()) / static_cast<float>(required);
}

bool StoryModeSystem::IsStoryModeCompleted() const {
    const auto model = userStoryModeModel();
    // The index starts at 0 and rises by one with each level finished, so with 50 ids the last
    // level is 49, and 50 means the ladder is done.
    return model->CurrentLevelIndex() >= std::ssize(model->LevelInfoIds);
}

std::string StoryModeSystem::GetLevelRewardSprite(const std::string& id) const {
    const auto info = GetStoryModeInfo(id);
    if (!info || info->Rewards.empty()) {
        return "";
    }
    const auto item = _gameDatabase->Get<VirtualGoods>()->Get(info->Rewards.front().RewardId);
    return item ? item->image : "";
}

bool StoryModeSystem::IsRerollable() const {
    const auto model = userStoryModeModel();
    // A roll that is due is free, so it passes before the pool and the balance are looked at.
    if (model->ShouldRollForNewTopic) {
        return true;
    }
    const StoryRerollCost& cost = storyModeConfig()->RerollCost;
    return !model->RerollInfoIds.empty() && _gameDatabase->Get<VirtualGoods>()->Get(cost.PaymentId) &&
           _inventory->GetItemQuantity(cost.PaymentId) >= cost.Quantity;
}

// Looks at the exact level just completed, not at earlier ones. The list of collected marks is
// what stops the same milestone from being paid twice.
bool StoryModeSystem::ShouldCollectStoryMilestoneRewards() const {
    const auto model = userStoryModeModel();
    const int completed = model->CurrentCompletedLevel();
    return storyModeConfig()->HasMilestoneAtLevel(completed) &&
           std::ranges::find(model->CollectedMilestoneLevelMarks, completed) ==
               model->CollectedMilestoneLevelMarks.end();
}

// Actions

void StoryModeSystem::StartStoryModeMatch() {
    const auto model = userStoryModeModel();
    const std::string levelId = model->CurrentLevelInfoId();
    const auto category = GetCategoryByStoryModeId(levelId);
    if (!category) {
        Log::Error("Cannot find category with id " + levelId);
        return;
    }
    const auto me = std::make_shared<Profile>(*_gameData->GetProfileData<UserProfile>()->profile);
    const MatchPtr match = MatchData::CreateGameAndInitializeRound(category->id, {me});
    match->ownerId = me->id;
    // Stored before the scene is loaded, so that the match is there for the scene to find, and
    // without an expiry, as a visit has no time limit.
    MemCached::Set(StoryModeKey::StoryMatch, match, MemCached::infinity);
    _uiManager->LoadScene("StoryModeCoreGame");
    Log::Info("Start StoryMode Match");

    // True on the first start at a new ladder position. Resuming a level leaves its start time and
    // its reroll count alone.
    if (model->Analytics.CurrentLevelIndex != model->CurrentLevelIndex()) {
        model->Analytics.TimeSinceLevelStarted = TimeSystem::Now();
        model->Analytics.CurrentLevelIndex = model->CurrentLevelIndex();
        model->Analytics.NumOfRerolls = 0;
        model->Save();
    }
    if (model->Analytics.IsFirstTimePlaying) {
        _gameEvent->Track(GameEvent::Game::Story_Begin);
        model->Analytics.IsFirstTimePlaying = false;
        model->Save();
    }
}

void StoryModeSystem::DoReroll() {
    // Comes before the current id is read, because it can replace both the ladder and the pool. It
    // also has to precede the reference taken into the pool below.
    CheckResetDataIfNeeded();
    const auto model = userStoryModeModel();
    const std::string current = model->CurrentLevelInfoId();
    if (model->RerollInfoIds.empty() || current.empty()) {
        return;
    }
    Grant grant(*_inventory);
    grant.Touch(model);
    // The pool keeps its length: it gathers the topics that were rerolled away.
    std::string& drawn = model->RerollInfoIds[Random::Index(model->RerollInfoIds.size())];
    // The drawn topic and the current one change places. With A current and a pool of B, C,
    // drawing B makes B current and leaves A, C. The level takes its id first, because the next
    // line overwrites the slot that drawn refers to.
    model->SetCurrentLevelInfoId(drawn);
    drawn = current;
    model->CurrentLevelAnswers.clear();
    ++model->Analytics.NumOfRerolls;
    const StoryRerollCost& cost = storyModeConfig()->RerollCost;
    _inventory->Remove(cost.PaymentId, cost.Quantity, rerollStoryModeSource);
    // A refused save keeps the topic and the coins.
    static_cast<void>(grant.Save());
}

void StoryModeSystem::RerollCurrentLevelTopic() {
    if (IsRerollable()) {
        DoReroll();
    }
}

void StoryModeSystem::CheckResetDataIfNeeded() {
    const auto model = userStoryModeModel();
    if (model->ShouldApplyNewConfigLater) {
        const auto config = storyModeConfig();
        model->LevelInfoIds = config->LevelInfoIds;
        model->RerollInfoIds = config->RerollInfoIds;
        model->ShouldApplyNewConfigLater = false;
        model->Save();
    }
}

std::vector<Reward> StoryModeSystem::AddRewardsIntoUserInventory(const std::vector<StoryReward>& rewards) {
    const auto catalogue = _gameDatabase->Get<VirtualGoods>();
    std::vector<Reward> paid;
    for (const StoryReward& reward : rewards) {
        const auto item = catalogue->Get(reward.RewardId);
        // An unknown id is logged and passed over, and the remaining rewards are still paid. The
        // returned list holds what was added, so the dialog does not promise more.
        if (!item) {
            Log::Error("The story reward \"{}\" is not in the catalogue", reward.RewardId);
            continue;
        }
        if (item->HasTag(frameTag) && _inventory->GetItemQuantity(reward.RewardId) > framesHeldAtMost) {
            continue;
        }
        _inventory->Add(reward.RewardId, reward.Quantity);
        paid.push_back(Reward::Fixed(item, reward.Quantity));
    }
    return paid;
}

// Works inside the caller's grant, so rewards added before the call are saved together with the
// new level. Returns false when that save is refused, and then neither the completion event nor
// the profile upload is sent.
bool StoryModeSystem::AdvanceToNextStoryLevel(Grant& grant) {
    CheckResetDataIfNeeded();
    const auto model = userStoryModeModel();
    grant.Touch(model);
    model->CurrentLevelAnswers.clear();
    model->SetCurrentLevelIndex(model->CurrentLevelIndex() + 1);
    // The next level's topic stays hidden until the player rolls for it on the story page.
    model->ShouldRollForNewTopic = true;
    ++model->Analytics.LevelCompletedToday;
    ++model->Analytics.LevelCompletedTotal;
    if (!grant.Save()) {
        return false;
    }
    _gameEvent->Track(GameEvent::Game::Story_Complete);
    if (_bcSystem) {
        _bcSystem->Request(ProfileUpload());
    }
    return true;
}

// Routines

Routine StoryModeSystem::CollectCurrentStoryReward() {
    const auto info = GetStoryModeInfo();
    if (!info || !IsCurrentStoryModeLevelCompleted()) {
        co_return;
    }
    // Paid and advanced in one save before anything is shown, so that leaving the dialog early or quitting loses
    // nothing. A refused save leaves the level completed and its reward due.
    CheckResetDataIfNeeded();
    // Any new table has been applied and saved by now, so the check in AdvanceToNextStoryLevel
    // finds nothing to do in the middle of the grant. The reward still comes from info, read
    // before the lists could change.
    Grant grant(*_inventory);
    std::vector<Reward> paid = AddRewardsIntoUserInventory(info->Rewards);
    if (!AdvanceToNextStoryLevel(grant)) {
        co_return;
    }
    co_await ShowStoryModeReward(std::move(paid));
}

Routine StoryModeSystem::CollectStoryMilestoneRewards() {
    if (!ShouldCollectStoryMilestoneRewards()) {
        co_return;
    }
    const auto model = userStoryModeModel();
    const int completed = model->CurrentCompletedLevel();
    Grant grant(*_inventory);
    grant.Touch(model);
    std::vector<Reward> paid = AddRewardsIntoUserInventory(storyModeConfig()->GetMileStone(completed)->Rewards);
    // Marked in the same save as the rewards, so the payment and its record cannot part.
    model->CollectedMilestoneLevelMarks.push_back(completed);
    if (!grant.Save()) {
        co_return;
    }
    co_await ShowStoryModeReward(std::move(paid));
}

Routine StoryModeSystem::ShowStoryModeReward(std::vector<Reward> addedRewards) {
    // When nothing was added, no dialog opens.
    if (addedRewards.empty()) {
        co_return;
    }
    co_await _uiManager->Show<RewardDialog>(RewardUiData::Create(addedRewards))
        ->SetAnalyticName("RewardDialog")
        ->WaitComplete();
}

Routine StoryModeSystem::ShowStoryModeCompletedScreen() {
    co_await _uiManager->Show<StoryModeCompletedScreen>()->WaitComplete();
    co_await UserExperienceHandler::HandleShowingXpAwardedScreen(*_uiManager, ExperienceType::Story);
}

void InitStoryModeSystemJob::Execute() {
    Container& global = Container::Global();
    // The old binding is removed first, so running the job again replaces the system with a new
    // one, which is then initialized.
    global.Unbind<StoryModeSystem>();
    global.BindNew<StoryModeSystem>().Initialize();
}

} // namespace plinkary
