/*
 * Binds the story record to the page and turns its two buttons into rolls, rerolls and match
 * starts. Setup fills the reel and the labels, or blocks the page when the ladder is finished, and
 * the end of a spin refreshes the same labels and buttons. The record changes before a spin
 * starts, so the animation reveals a topic that has already been chosen. Both buttons test
 * _isReelAnimating, and ShouldRollForNewTopic keeps the topic hidden until the player rolls.
 */
#include "progression/story/StoryModeScreen.h"

#include "TranslationKeys/StoryMode.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "foundation/Random.h"
#include "foundation/text/Format.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/story/UserStoryModeModel.h"
#include "round/categories/Category.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/StandardConfirmDialog.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <set>

namespace plinkary {

namespace {

constexpr char answerCompletedFormat[] = "{0} / {1}";
constexpr char infinitySymbol[] = "∞";
// The last cell is where the current topic comes to rest. The one above it feeds the spin.
constexpr std::size_t reelCells = 2;

} // namespace

void StoryModeScreen::Awake() {
    rerollBtn->onClick.Connect(this, &StoryModeScreen::OnRerollClicked);
    startOrResumeBtn->onClick.Connect(this, &StoryModeScreen::OnStartClicked);
}

// Set-up

void StoryModeScreen::OnSetup(const Param&) {
    // A finished ladder has no current level, so the reel, the level labels and the inventory
    // listener are left out.
    if (_storyModeSystem->IsStoryModeCompleted()) {
        ShowFinished();
        return;
    }
    completedBlocker->SetActive(false);
    SetupInitialReelItemInfos();
    ObserveChanges();
    UpdateBtns();
    UpdateStoryModeInfos();
    UpdateMilestoneProgressRewards(_storyModeSystem->userStoryModeModel()->CurrentCompletedLevel());
}

void StoryModeScreen::ShowFinished() {
    completedBlocker->SetActive(true);
    rerollBtn->GetNode().Set("interactable", false);
    startOrResumeBtn->GetNode().Set("interactable", false);
    rerollBlocker->SetActive(false);
    UpdateMilestoneProgressRewards(_storyModeSystem->userStoryModeModel()->CurrentCompletedLevel());
}

void StoryModeScreen::SetReelItem(std::size_t index, const std::string& levelId) {
    _reelItemIds[index] = levelId;
    const std::string cell = "reelCell" + std::to_string(index);
    // An empty id needs its own branch, because GetStoryModeInfo takes it to mean the current
    // level and would put that topic in a cell meant to be blank.
    if (levelId.empty()) {
        GetNode().Set(cell.c_str(), std::string());
    } else if (const auto category = _storyModeSystem->GetCategoryByStoryModeId(levelId)) {
        GetNode().Set(cell.c_str(), category->PublicName());
    }
}

// Supplies passing topics for the spin and changes nothing in the record. An empty pool gives an
// empty id, which SetReelItem draws as a blank cell.
std::string StoryModeScreen::RandomPoolId() const {
    const auto& pool = _storyModeSystem->userStoryModeModel()->RerollInfoIds;
    return pool.empty() ? std::string() : pool[Random::Index(pool.size())];
}

void StoryModeScreen::SetupInitialReelItemInfos() {
    _reelItemIds.assign(reelCells, "");
    const auto model = _storyModeSystem->userStoryModeModel();
    const std::string current = model->CurrentLevelInfoId();

    std::vector<std::string> others;
    for (const std::string& id : model->RerollInfoIds) {
        // The pool may hold an id twice, or hold the current one. With A current, a pool of A, B,
        // B, C leaves B and C, so the shuffle favours neither and the two cells differ.
        if (id != current && std::ranges::find(others, id) == others.end()) {
            others.push_back(id);
        }
    }
    Random::Shuffle(others);
    // A short pool leaves the upper cells blank.
    others.resize(reelCells - 1);
    others.push_back(current);
    for (std::size_t index = 0; index < reelCells; ++index) {
        SetReelItem(index, others[index]);
    }
    // The current topic would otherwise be visible before the player has rolled for it.
    if (model->ShouldRollForNewTopic) {
        SetReelItem(reelCells - 1, "");
    }
    GetNode().Set("reelOffset", 0.0);
}

void StoryModeScreen::ObserveChanges() {
    // By item id, so that a price in any currency keeps the button up to date.
    const std::string paymentId = _storyModeSystem->storyModeConfig()->RerollCost.PaymentId;
    _inventory->RegisterListener({this, [this](const InventoryItem&, int, const auto&) { UpdateRerollBtnState(); }},
                                 ItemFilterById({paymentId}));
    // Sets the button now, without waiting for the first inventory change.
    UpdateRerollBtnState();
}

void StoryModeScreen::SetReelAnimating(bool animating) {
    _isReelAnimating = animating;
    UpdateRerollBtnState();
}

void StoryModeScreen::UpdateRerollBtnState() {
    // IsRerollable is also true for a roll that is due, so the button works then even if the
    // player cannot pay for a reroll.
    rerollBtn->GetNode().Set("interactable", _storyModeSystem->IsRerollable() && !_isReelAnimating);
}

void StoryModeScreen::UpdateBtns() {
    const auto model = _storyModeSystem->userStoryModeModel();
    const StoryRerollCost& cost = _storyModeSystem->storyModeConfig()->RerollCost;
    const bool rollIsDue = model->ShouldRollForNewTopic;
    // A roll that is due costs nothing, since OnRerollClicked merely clears the flag for it. The
    // configured price belongs to a reroll.
    rerollBtn->SetPrice(rollIsDue ? "0" : std::to_string(cost.Quantity));
    const auto item = _gameDatabase->Get<VirtualGoods>()->Get(cost.PaymentId);
    rerollBtn->GetNode().Set("currency", item ? item->image : std::string());
    rerollBtn->SetKey(rollIsDue ? "StoryMode.roll" : "StoryMode.reroll");
    startOrResumeBtn->GetNode().Set("interactable", !rollIsDue);
    // The text as well as the key, so that a reroll turns "Resume" back into "Play" at once.
    startOrResumeBtn->SetKey(model->IsUserPlaying() ? "StoryMode.resume" : "Menu.main_menu_play");
    UpdateRerollBtnState();
}

void StoryModeScreen::UpdateStoryModeInfos() {
    const auto model = _storyModeSystem->userStoryModeModel();
    rerollBlocker->SetActive(model->ShouldRollForNewTopic);
    // The spin fades the blocker to 0, so its opacity is restored here for the next time it is
    // shown.
    rerollBlocker->Set("opacity", 1.0);
    levelTxt->SetText(_localizationSystem->GetString(TranslationKeys::StoryMode::level_format, model->CurrentLevel()));
    // The answers and the reward belong to a topic not yet revealed, so their labels wait for the
    // refresh at the end of the spin.
    if (model->ShouldRollForNewTopic) {
        return;
    }
    const int found = static_cast<int>(model->CurrentLevelAnswers.size());
    const int target = _storyModeSystem->GetTotalAnswersRequired();
    answerCompletedTxt->SetText(Format(answerCompletedFormat, found, target));
    // The range first, so that the old maximum never clamps the new value.
    answerCompletedSlider->SetValue(target > 0 ? std::min(1.0f, static_cast<float>(found) / target) : 0.0f);
    levelRewardImg->SetSource(_storyModeSystem->GetLevelRewardSprite());
    const auto info = _storyModeSystem->GetStoryModeInfo();
    GetNode().Set("rewardAmount",
                  info && !info->Rewards.empty() ? std::to_string(info->Rewards.front().Quantity) : std::string());
}

// The milestone is looked up from levelToCheck, but the progress shown counts the levels
// completed. With 7 completed and the next milestone at 10, the label reads "7 / 10" and the bar
// stands at 0.7. A milestone without rewards is treated like none at all: "7 / ∞" with a full bar
// and no reward icon.
void StoryModeScreen::UpdateMilestoneProgressRewards(int levelToCheck) {
    const int completed = _storyModeSystem->userStoryModeModel()->CurrentCompletedLevel();
    const auto config = _storyModeSystem->storyModeConfig();
    const StoryModeMileStone* const next = config->GetNextMilestoneKeyValuePair(levelToCheck);
    if (next && !next->Rewards.empty()) {
        milestoneCompletedTxt->SetText(Format(answerCompletedFormat, completed, next->TriggerLevel));
        milestoneCompletedSlider->SetValue(
            next->TriggerLevel > 0 ? std::min(1.0f, static_cast<float>(completed) / next->TriggerLevel) : 1.0f);
        const auto item = _gameDatabase->Get<VirtualGoods>()->Get(next->Rewards.front().RewardId);
        milestoneRewardImg->SetSource(item ? item->image : "");
        milestoneRewardHolder->SetActive(true);
    } else {
        milestoneCompletedTxt->SetText(Format(answerCompletedFormat, completed, infinitySymbol));
        milestoneCompletedSlider->SetValue(1);
        milestoneRewardImg->SetSource("");
        milestoneRewardHolder->SetActive(false);
    }
}

// Coming into view

Routine StoryModeScreen::OnPageSelected() {
    co_await Page::OnPageSelected();
    co_await CollectAndUpdateMilestoneProgress();
}

void StoryModeScreen::OnPageSwipedTo() {
    StartCoroutine(CollectAndUpdateMilestoneProgress());
}

Routine StoryModeScreen::CollectAndUpdateMilestoneProgress() {
    // Selecting the page and swiping to it both start this routine. A second run leaves while the
    // first waits for the reward dialog, so the milestone display does not move on behind it.
    if (std::exchange(_isCollectingMilestone, true)) {
        co_return;
    }
    if (_storyModeSystem->ShouldCollectStoryMilestoneRewards()) {
        co_await _storyModeSystem->CollectStoryMilestoneRewards();
    }
    _isCollectingMilestone = false;
    // The search starts one level further on than in OnSetup, past the milestone that may just
    // have been paid.
    UpdateMilestoneProgressRewards(_storyModeSystem->userStoryModeModel()->CurrentCompletedLevel() + 1);
}

Routine StoryModeScreen::TransitionEnter() {
    co_await Page::TransitionEnter();
    co_await NextFrame();
}

// The buttons

void StoryModeScreen::OnRerollClicked() {
    if (_isReelAnimating || _storyModeSystem->IsStoryModeCompleted()) {
        return;
    }
    const auto model = _storyModeSystem->userStoryModeModel();
    if (model->ShouldRollForNewTopic) {
        // The due roll keeps the topic that the ladder already holds for this level, and neither
        // the pool nor the coins are touched. Saving before the spin means that quitting halfway
        // does not bring the roll back.
        model->ShouldRollForNewTopic = false;
        model->Save();
        StartCoroutine(DoSlotMachineRerollAnimation());
    } else if (!_storyModeSystem->IsRerollable()) {
        return;
    } else if (model->IsUserPlaying()) {
        // A reroll clears the answers found so far, so a level in progress asks for confirmation
        // first.
        ShowRerollWarning();
    } else {
        _storyModeSystem->RerollCurrentLevelTopic();
        StartCoroutine(DoSlotMachineRerollAnimation());
    }
}

void StoryModeScreen::ShowRerollWarning() {
    const auto text = [this](int key) { return _localizationSystem->GetString(key); };
    StandardConfirm confirm = StandardConfirm::MakeYesNo(text(TranslationKeys::StoryMode::reroll_warning_header),
                                                         text(TranslationKeys::StoryMode::reroll_warning_body),
                                                         {this, [this] {
                                                              // The dialog may have stood while a spin began.
                                                              if (_isReelAnimating) {
                                                                  return;
                                                              }
                                                              _storyModeSystem->RerollCurrentLevelTopic();
                                                              StartCoroutine(DoSlotMachineRerollAnimation());
                                                          }});
    confirm.SetTextReject(text(TranslationKeys::StoryMode::cancel));
    confirm.SetTextAccept(text(TranslationKeys::StoryMode::proceed));
    _uiManager->Show<StandardConfirmDialog>(confirm);
}

void StoryModeScreen::OnStartClicked() {
    if (!_isReelAnimating && !_storyModeSystem->userStoryModeModel()->ShouldRollForNewTopic) {
        _storyModeSystem->StartStoryModeMatch();
    }
}

// The spin

Routine StoryModeScreen::DoSlotMachineRerollAnimation() {
    // Raised before the first wait, so a click during the fade cannot start a second spin. The
    // start button is disabled separately and is enabled again by UpdateBtns.
    SetReelAnimating(true);
    startOrResumeBtn->GetNode().Set("interactable", false);
    co_await Tween::Fade(this, *rerollBlocker, 0, 0.5s);
    GetNode().Set("leverPulled", true);
    co_await WaitForSeconds(0.3s);

    // The fraction is cut off: 4.5 s over 0.11 s is 40.9, which gives 40 steps. The first and the
    // last take twice as long, so the reel moves for 42 times 0.11 s, about 4.6 s.
    const int loops =
        static_cast<int>(static_cast<float>(_rerollTime.count()) / static_cast<float>(_rollDownTime.count()));
    for (int step = 0; step < loops; ++step) {
        Seconds duration = _rollDownTime;
        Ease ease = Ease::Linear;
        if (step == 0) {
            duration *= 2;
            ease = _easeForReelIn;
        }
        if (step == loops - 1) {
            duration *= 2;
            ease = _easeForReelOut;
        }
        co_await Tween::Value(this, 0.0f, 1.0f, duration, [this](float offset) {
            GetNode().Set("reelOffset", offset);
        }).SetEase(ease, _easeOverShoot);
        // The current topic enters at the top one step before the end, so that the last step
        // carries it down to the resting cell. With 40 loops it is placed after step 38, and step
        // 39 brings it into place.
        ResetReelPositionAndItems(loops == step + 2);
    }

    co_await NextFrame();
    GetNode().Set("leverPulled", false);
    rerollBlocker->SetActive(false);
    // The record is read again here, so the labels and the start button match the topic the reel
    // has stopped on.
    UpdateStoryModeInfos();
    UpdateBtns();
    // Lowered last, because UpdateBtns sets the reroll button while the flag still holds it
    // disabled. This call releases it.
    SetReelAnimating(false);
}

// Moving the offset back to 0 and the items down by one cell together keeps the picture continuous
// between steps.
void StoryModeScreen::ResetReelPositionAndItems(bool currentComesNext) {
    GetNode().Set("reelOffset", 0.0);
    // Goes from the bottom up so that a cell is copied before it is overwritten: B over A becomes
    // a new topic over B.
    for (std::size_t cell = reelCells - 1; cell > 0; --cell) {
        SetReelItem(cell, _reelItemIds[cell - 1]);
    }
    SetReelItem(0, currentComesNext ? _storyModeSystem->userStoryModeModel()->CurrentLevelInfoId() : RandomPoolId());
}

} // namespace plinkary
