/*
 * Pays out the pending experience and the rewards of the ranks it passes, then plays back what was
 * paid. `OnSetup` draws the old values and locks the next button, and the entrance starts
 * `AwardAndAnimate`. That routine changes profile and inventory, saves both through one grant, and
 * only then animates between copies of the experience taken before and after. The button unlocks
 * at the end of the show, or at once when the save is refused.
 */
#include "matches/ranks/RankProgressScreen.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/storage/FailedWrites.h"
#include "matches/ranks/UserExperienceHandler.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

void RankProgressScreen::Awake() {
    _next->onClick.Connect(this, &RankProgressScreen::OnNextButton);
}

void RankProgressScreen::OnSetup(const Param&) {
    const UserExperience& experience = MyProfile()->userExperience;
    SetAnimating(true);
    _progressBarHandler->Setup(experience, _database->Get<Ranks>());
    _avatarView->SetProfile(MyProfile());
    ShowNextReward(experience.currentRank);
}

std::shared_ptr<Profile> RankProgressScreen::MyProfile() const {
    return _gameData->GetProfileData<UserProfile>()->profile;
}

// Looks one rank ahead: at rank 4 it reads the entry of rank 5. The group is hidden when that rank
// gives nothing or when its item is not in the goods table.
void RankProgressScreen::ShowNextReward(int rank) {
    const RankUpReward* const reward = _database->Get<Ranks>()->GetRankUpReward(rank + 1);
    const auto item = reward ? _database->Get<VirtualGoods>()->Get(reward->id) : nullptr;
    _rewardGroup->SetActive(item != nullptr);
    if (item) {
        _rewardIcon->SetSource(item->image);
        _rewardsAmount->SetText(std::to_string(reward->quantity));
    }
}

void RankProgressScreen::SetAnimating(bool isAnimating) {
    _isAnimating = isAnimating;
    _next->SetInteractable(!isAnimating);
}

Routine RankProgressScreen::TransitionEnter(Param param) {
    co_await BaseScreen::TransitionEnter(param);
    CanvasGroupAttribute(1, true);
    // Started but not awaited, so the entrance ends while the award and its dialogs are still
    // under way.
    StartCoroutine(AwardAndAnimate());
}

Routine RankProgressScreen::AwardAndAnimate() {
    // The grant's save goes in place after what the match's end saved; on a busy disk that takes frames.
    co_await FailedWrites::Get().UntilWritten();
    // Everything is granted in one save before anything moves: the player may leave at any moment after this. A
    // refused save moves nothing, and the experience waits for the disk or for the next award.
    const auto userProfile = _gameData->GetProfileData<UserProfile>();
    // A copy, because `Process` changes the profile's experience below. The callback puts these
    // values back, and the bar starts from them.
    const UserExperience before = MyProfile()->userExperience;
    Grant grant(*_inventory);
    grant.Touch(userProfile, [profile = userProfile->profile, before] { profile->userExperience = before; });
    // The amount includes what was held back earlier, so handing it to `HoldBack` after a refusal
    // loses nothing: 40 for this match and 30 from before go back as 70.
    const float awarded = UserExperienceHandler::Process(*_database->Get<Ranks>(), *userProfile, *_inventory);
    const UserExperience after = MyProfile()->userExperience;
    // Has to follow `Process`, which may raise the rank, and precede the save, which covers the
    // items too.
    const std::vector<RankUpReward> rewards = GrantRankRewards(before.currentRank, after.currentRank);
    if (!grant.Save()) {
        UserExperienceHandler::HoldBack(awarded);
        // A retry runs the whole routine again. The first run used up the pending type, so the
        // retry's amount comes from what `HoldBack` kept.
        _awaitingDisk.Hold({this, [this] {
                                SetAnimating(true);
                                StartCoroutine(AwardAndAnimate());
                            }});
        SetAnimating(false);
        co_return;
    }
    _awaitingDisk.Release();
    // Only after a successful save: this empties the held-back file, which until then may be the
    // one record of an unpaid amount.
    UserExperienceHandler::Landed();
    if (after.currentRank > before.currentRank) {
        _gameEvent->Track(GameEvent::Game::Level_Up);
    }

    co_await _progressBarHandler->Process(before, after);
    _avatarView->SetProfile(MyProfile());
    // The items are already in the saved inventory, so leaving during these dialogs skips only
    // their display.
    for (const RankUpReward& reward : rewards) {
        co_await ShowRewardDialog(reward);
        _rankUpPS->Play();
        _avatarView->SetProfile(MyProfile());
    }
    if (!rewards.empty()) {
        _gameEvent->Track(GameEvent::SFX::Common, "StarRewardToBank");
    }
    ShowNextReward(after.currentRank);
    SetAnimating(false);
}

// Leaves out `fromRank` and takes in `toRank`: going from 3 to 5 grants the rewards of 4 and 5,
// and equal ranks grant nothing.
std::vector<RankUpReward> RankProgressScreen::GrantRankRewards(int fromRank, int toRank) {
    std::vector<RankUpReward> granted;
    for (int rank = fromRank + 1; rank <= toRank; ++rank) {
        if (const RankUpReward* const reward = _database->Get<Ranks>()->GetRankUpReward(rank)) {
            _inventory->Add(reward->id, reward->quantity, {"rank_up"});
            granted.push_back(*reward);
        }
    }
    return granted;
}

// Taken by value, so the coroutine keeps its own copy while the dialog is open. A reward whose
// item is unknown gets no dialog, though it has been granted.
Routine RankProgressScreen::ShowRewardDialog(RankUpReward reward) {
    const auto item = _database->Get<VirtualGoods>()->Get(reward.id);
    if (!item) {
        co_return;
    }
    const auto& name = reward.quantity < 2 ? item->displayNameSingular : item->displayNamePlural;
    const RewardUiData data{.rewardIcon = item->image,
                            .body = Format("x{0} {1}", reward.quantity, name ? name->Get(_loc->currentLanguage) : ""),
                            .currencyId = reward.id,
                            .receives = reward.quantity};
    co_await _uiManager->Show<RewardDialog>(data)->SetAnalyticName("RewardDialog")->WaitComplete();
}

void RankProgressScreen::OnNextButton() {
    if (!_isAnimating) {
        _rankUpPS->Clear();
        Close();
    }
}

Routine RankProgressScreen::TransitionExit(Param) {
    // A bar that ends during the fade must not open a dialog.
    StopAllCoroutines();
    co_await FadeOut(0.5s);
}

} // namespace plinkary
