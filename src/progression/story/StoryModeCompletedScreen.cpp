/*
 * Plays the level-up scene for a finished story level and collects its reward. OnShow hides the
 * close button and fixes the two level numbers, TransitionEnter runs the bars, punches and bursts,
 * and OnTransitionEnter starts the payment as a separate coroutine. The close button returns only
 * at the end of that coroutine, and OnBack does nothing until the collecting is over.
 */
#include "progression/story/StoryModeCompletedScreen.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/story/UserStoryModeModel.h"

namespace plinkary {

void StoryModeCompletedScreen::Awake() {
    _close->onClick.Connect(this, &StoryModeCompletedScreen::OnBack);
}

void StoryModeCompletedScreen::OnShow(const Param& param) {
    avatarView->SetProfile(*_gameData->GetProfileData<UserProfile>()->profile);
    levelUpTxt->SetActive(false);
    _close->SetActive(false);
    ShowLevelReward();

    // Read once and kept, so the labels do not depend on when the payment moves the story on. For
    // level 5 they start at 4 and 5, and LevelUp ends them at 5 and 6.
    const int level = _storyModeSystem->userStoryModeModel()->CurrentLevel();
    _oldLevel = level - 1;
    _currentLevel = level;
    subProgressSlider->SetValue(0);
    mainProgressSlider->SetValue(0);
    currentLevelTxt->SetText(std::to_string(_oldLevel));
    nextLevelTxt->SetText(std::to_string(_currentLevel));
    BaseScreen::OnShow(param);
}

void StoryModeCompletedScreen::ShowLevelReward() {
    const auto info = _storyModeSystem->GetStoryModeInfo();
    // Without a reward the amount and icon keep what they had; an item that the catalogue does not
    // know still gets its amount, but no new icon.
    if (!info || info->Rewards.empty()) {
        return;
    }
    const StoryReward& reward = info->Rewards.front();
    rewardAmountTxt->SetText(std::to_string(reward.Quantity));
    if (const auto item = _gameDatabase->Get<VirtualGoods>()->Get(reward.RewardId)) {
        rewardIcon->SetSource(item->image);
    }
}

Routine StoryModeCompletedScreen::TransitionEnter(Param param) {
    co_await BaseScreen::TransitionEnter(param);
    co_await LevelUp();
    co_await WaitForSeconds(1s);
}

Routine StoryModeCompletedScreen::LevelUp() {
    const auto fill = [](ProgressBar& bar) { return [&bar](float value) { bar.SetValue(value); }; };
    const auto punch = [this](Node& target) {
        return Tween::PunchScale(this, target, _scalePunchStrength, _scalePunchDuration, 10, 1);
    };
    // Appended steps follow one another, and joined ones run beside the step before. With the
    // default durations of 1 s and 0.15 s the steps take about 0.33, 1, 0.15, 0.15, 0.15 and 0.25
    // s, roughly 2 s in all; the last lasts as long as its longer half, 0.25 s against 0.2 s.
    const Sequence levelUp =
        Sequence(this)
            .Append(Tween::Value(this, 0.0f, 1.0f, _progressSliderAnimationDuration / 3, fill(*subProgressSlider))
                        .SetEase(Ease::OutCubic))
            .Append(Tween::Value(this, 0.0f, 1.0f, _progressSliderAnimationDuration, fill(*mainProgressSlider))
                        .SetEase(Ease::InBack))
            .Append(punch(*currentLevelFrame))
            .Join(punch(*nextLevelFrame))
            .AppendCallback([this] {
                currentLevelPsEffect->Play();
                nextLevelPsEffect->Play();
                levelUpTxt->SetActive(true);
            })
            .Append(punch(levelUpTxt->GetNode()))
            .AppendInterval(0.15s)
            .Append(Tween::Value(this, 1.0f, 0.0f, 0.2s, fill(*subProgressSlider)))
            .Join(Tween::Value(this, 1.0f, 0.0f, _progressSliderAnimationDuration * 0.25f, fill(*mainProgressSlider))
                      .SetEase(Ease::OutCubic))
            .AppendCallback([this] {
                currentLevelTxt->SetText(std::to_string(_currentLevel));
                nextLevelTxt->SetText(std::to_string(_currentLevel + 1));
            });
    co_await levelUp;
}

void StoryModeCompletedScreen::OnTransitionEnter(const Param& param) {
    StartCoroutine(CollectReward());
    BaseScreen::OnTransitionEnter(param);
}

Routine StoryModeCompletedScreen::CollectReward() {
    co_await _storyModeSystem->CollectCurrentStoryReward();
    // Means that the attempt is over, not that it succeeded: a refused payment still lets the
    // player leave.
    _hasCollected = true;
    // A payment that the disk refused leaves the level completed and its reward due: nothing to celebrate yet.
    if (!_storyModeSystem->IsCurrentStoryModeLevelCompleted()) {
        rewardPsEffect->Play();
        ShowLevelReward();
    }
    _close->SetActive(true);
}

// Leaving before the level is paid would only postpone the payment, but it would look like a lost reward.
void StoryModeCompletedScreen::OnBack() {
    if (_hasCollected) {
        Close();
    }
}

} // namespace plinkary
