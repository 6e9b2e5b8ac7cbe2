/*
 * Draws the streak's way through the current milestone cycle as a bar with marks on the reward
 * days. `Setup` copies the cycle, puts the bar on yesterday and places the marks;
 * `AnimateAdvancingOneDayInMilestone` then moves it to today and lights today's mark, so it has to
 * follow `Setup`. A tap on the lit mark starts the payment through the system, and after the last
 * day of a cycle the bar runs back to 0. `_sliderValue` counts days, and `SetSliderValue` turns it
 * into the bar's fraction.
 */
#include "progression/dailybonus/MileStoneLoginBonusHandler.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "progression/dailybonus/DailyLoginBonusSystem.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"

#include <algorithm>
#include <cmath>

namespace plinkary {

void MilestoneMarkItemInLoginBonus::Awake() {
    _button->onClick.Connect(this, &MilestoneMarkItemInLoginBonus::OnReceiveRewardClicked);
}

void MilestoneMarkItemInLoginBonus::Setup(int dayTrigger, const std::string& icon,
                                          Callback<> onReceiveRewardClickedCallback) {
    _onReceiveRewardClicked = std::move(onReceiveRewardClickedCallback);
    _dayMark->SetText(std::to_string(dayTrigger));
    _icon->SetSource(icon);
    // A mark starts dark and takes no tap until `AnimateAdvancingOneDayInMilestone` lights it.
    SetActiveState(false);
}

void MilestoneMarkItemInLoginBonus::SetActiveState(bool active) {
    _active = active;
    GetNode().Set("active", active);
    DoPulsingAnimation();
}

void MilestoneMarkItemInLoginBonus::DoPulsingAnimation() {
    if (!_active) {
        _pulse.Kill();
        return;
    }
    // Read before the tween starts, so that the second half of each round brings the border back
    // to the size it had.
    const Vector2 normal = _border->Scale();
    _pulse = Sequence(this)
                 .Append(Tween::Scale(this, _border, normal * 1.15F, 0.5s).SetEase(Ease::Linear))
                 .Append(Tween::Scale(this, _border, normal, 0.5s).SetEase(Ease::Linear))
                 .SetLoops(Tween::endless);
}

void MilestoneMarkItemInLoginBonus::OnReceiveRewardClicked() {
    if (!_active) {
        return;
    }
    _onReceiveRewardClicked();
    // Going dark right after the tap keeps a second one from starting another payment.
    SetActiveState(false);
}

float MileStoneLoginBonusHandler::MarkPosition(int dayTrigger, int cycleLength) {
    if (cycleLength <= 0) {
        // A cycle of no length puts its marks at the far end, just as `SetSliderValue` then fills
        // the bar.
        return 1;
    }
    // Day 3 of 7 stands at about 0.43; a day past the cycle's length stays at the end of the bar.
    return std::clamp(static_cast<float>(dayTrigger) / static_cast<float>(cycleLength), 0.0F, 1.0F);
}

Routine MileStoneLoginBonusHandler::Setup() {
    const auto config = _system->Config();
    const auto* const milestone =
        config ? config->GetMilestoneConfig(_system->UserData()->currentMileStoneIndex) : nullptr;
    if (!milestone) {
        co_return;
    }
    _config = *milestone;
    _day = _system->UserData()->GetCorrectMileStoneLoginTriggerDay(*config);
    InitMilestoneSlider();
    InitAllMilestoneRewardMark();
    // The label starts on yesterday like the bar, so day 1 opens with 0.
    _dayCount->SetText(std::to_string(_day - 1));
    co_await NextFrame();
}

void MileStoneLoginBonusHandler::InitMilestoneSlider() {
    SetSliderValue(static_cast<float>(_day - 1));
}

void MileStoneLoginBonusHandler::SetSliderValue(float value) {
    const int maximum = _config ? _config->maxContinuousLoginDays : 0;
    // The clamp also holds eased values inside the bar, as an InOutBack curve swings past both of
    // its ends.
    _sliderValue = std::clamp(value, 0.0F, static_cast<float>(std::max(maximum, 0)));
    _slider->SetValue(maximum > 0 ? _sliderValue / static_cast<float>(maximum) : 1);
}

void MileStoneLoginBonusHandler::InitAllMilestoneRewardMark() {
    const auto goods = _database->Get<VirtualGoods>();
    for (const DailyLoginBonusConfig::Reward& reward : _config->rewards) {
        // The map holds one mark a day, and the first reward keeps the place.
        if (_milestoneMarkItems.contains(reward.dayTrigger)) {
            Log::Error("The milestone cycle has two rewards on day {}", reward.dayTrigger);
            continue;
        }
        const auto item = goods && !reward.rewardInfos.empty() ? goods->Get(reward.rewardInfos.front().id) : nullptr;
        auto& mark = Instantiate<MilestoneMarkItemInLoginBonus>(*_marks);
        mark.Setup(reward.dayTrigger, item ? item->image : "",
                   {this, &MileStoneLoginBonusHandler::OnReceivedMilestoneRewardClicked});
        mark.GetNode().Set("fraction", MarkPosition(reward.dayTrigger, _config->maxContinuousLoginDays));
        _milestoneMarkItems[reward.dayTrigger] = &mark;
    }
}

const MilestoneMarkItemInLoginBonus* MileStoneLoginBonusHandler::MarkOf(int dayTrigger) const {
    // Null as well for a day of the cycle that has no mark.
    const auto found = _milestoneMarkItems.find(dayTrigger);
    return found != _milestoneMarkItems.end() ? found->second.Get() : nullptr;
}

Routine MileStoneLoginBonusHandler::AnimateAdvancingOneDayInMilestone() {
    // `Setup` leaves the config empty when there is no cycle, and then there is nothing to move.
    if (!_config) {
        co_return;
    }
    co_await Tween::Value(this, _sliderValue, static_cast<float>(_day), 0.7s, [this](float value) {
        SetSliderValue(value);
    }).SetEase(Ease::InOutBack);
    co_await Tween::PunchScale(this, _dayCount, 0.25F, 0.3s, 10, 1);
    _dayCount->SetText(std::to_string(_day));
    // A mark lights only while its reward is still to be paid today.
    if (const auto found = _milestoneMarkItems.find(_day);
        found != _milestoneMarkItems.end() && found->second && _system->ShouldReceiveMilestoneReward()) {
        found->second->SetActiveState(true);
    }
}

void MileStoneLoginBonusHandler::OnReceivedMilestoneRewardClicked() {
    StartCoroutine(CollectMilestoneReward());
}

Routine MileStoneLoginBonusHandler::CollectMilestoneReward() {
    co_await _system->CollectMilestoneReward();
    // True on the cycle's last day alone: both values are whole numbers, so the tolerance amounts
    // to equality. The payment above is awaited first, so the bar runs back only after the reward
    // dialogs.
    if (_config && std::abs(static_cast<float>(_day - _config->maxContinuousLoginDays)) < 0.001F) {
        SetSliderValue(static_cast<float>(_config->maxContinuousLoginDays));
        co_await Tween::Value(this, _sliderValue, 0.0F, 1s, [this](float value) {
            SetSliderValue(value);
        }).SetEase(Ease::OutCubic);
    }
}

} // namespace plinkary
