/*
 * Draws the rows of announced and running events. Both kinds share the pictures of the second and
 * third rewards, while a running event also passes its record to a progress bar that places the
 * reward indicators. The bar's figures come from static functions of the config and the record, so
 * they can be computed without any widget.
 */
#include "progression/challenges/views/ChallengeEventItemView.h"

#include "TranslationKeys/ChallengeEvent.h"
#include "content/localization/LocalizationSystem.h"
#include "progression/challenges/ChallengeEventSystem.h"

#include <algorithm>

namespace plinkary {

void ChallengeEventRewardIndicator::Set(const Reward& reward, float position) {
    const auto& item = reward.yieldItem;
    _icon->SetSource(item ? item->SmallImage() : "");
    const auto& name = item ? item->displayNamePlural : nullptr;
    // A missing item or name sets an empty text, which clears whatever the indicator showed
    // before.
    _name->SetText(name ? _localization->GetString(name->id) : "");
    GetNode().Set("position", position);
}

int ChallengeEventProgressbar::ShownProgress(const ChallengeEventConfig& config, const ChallengeEventData& eventData) {
    // std::clamp needs its upper bound to be no less than its lower one, hence the inner max. With
    // a total of 60, 75 points show as 60.
    return std::clamp(eventData.Progress, 0, std::max(config.TotalProgress(), 0));
}

float ChallengeEventProgressbar::BarValue(const ChallengeEventConfig& config, const ChallengeEventData& eventData) {
    const int total = config.TotalProgress();
    // Without points to earn the bar counts as full, which also avoids dividing by zero.
    const float share =
        total > 0 ? static_cast<float>(ShownProgress(config, eventData)) / static_cast<float>(total) : 1;
    // Small shares are raised as well as zero: 1 point of 60 would be about 0.017 and is drawn as
    // 0.05.
    return std::max(share, 0.05F);
}

std::array<float, 3> ChallengeEventProgressbar::IndicatorPositions(const ChallengeEventConfig& config) {
    const auto total = static_cast<float>(config.TotalProgress());
    if (total <= 0) {
        return {1, 1, 1};
    }
    // Each objective adds to those before it, so the positions are running sums: 10, 20 and 30
    // points stand at about 0.17, 0.5 and 1.
    return {static_cast<float>(config.Objective1) / total,
            static_cast<float>(config.Objective1 + config.Objective2) / total, 1};
}

void ChallengeEventProgressbar::Set(const ChallengeEventConfig& config, const ChallengeEventData& eventData) {
    _progress->SetText(Format("{0}/{1}", ShownProgress(config, eventData), config.TotalProgress()));
    _slider->SetValue(BarValue(config, eventData));
    const auto positions = IndicatorPositions(config);
    // Stops at the shorter of the two, so a layout with more or fewer than three indicators stays
    // within bounds.
    for (std::size_t index = 0; index < _indicators.size() && index < positions.size(); ++index) {
        const auto reward = _system->GetReward(config, static_cast<int>(index) + 1);
        _indicators[index]->SetActive(reward.has_value());
        if (reward) {
            _indicators[index]->Set(*reward, positions[index]);
        }
    }
}

void ChallengeEventCellView::ShowRewards(const ChallengeEventConfig& config) {
    const auto show = [this, &config](Image& image, int objective) {
        const auto reward = _system->GetReward(config, objective);
        // An empty source replaces the old picture when the reward or its item is missing.
        image.SetSource(reward && reward->yieldItem ? reward->yieldItem->image : "");
    };
    show(*_secondReward, 2);
    show(*_thirdReward, 3);
}

void ChallengeEventBannerItemView::Setup(const ChallengeEventConfig& config) {
    ShowRewards(config);
    _name->SetText(_system->GetAnnouncementLocalizedName(config));
    const int days = config.UntilStart();
    // Only exactly one day takes the singular text; 0 uses the general one, unlike the running
    // event below.
    _time->SetText(_localization->GetString(days == 1 ? TranslationKeys::ChallengeEvent::until_start_one
                                                      : TranslationKeys::ChallengeEvent::until_start,
                                            days));
}

void ChallengeEventItemView::Setup(const ChallengeEventConfig& config, const ChallengeEventData& eventData) {
    ShowRewards(config);
    _name->SetText(_system->GetLocalizedName(config));
    const int days = config.UntilEnd();
    // One day left and the last day have texts of their own; any other number, a negative one
    // included, goes to the general text.
    if (days == 1) {
        _time->SetText(_localization->GetString(TranslationKeys::ChallengeEvent::until_end_one, 1));
    } else if (days == 0) {
        _time->SetText(_localization->GetString(TranslationKeys::ChallengeEvent::lastDay));
    } else {
        _time->SetText(_localization->GetString(TranslationKeys::ChallengeEvent::until_end, days));
    }
    _progressBar->Set(config, eventData);
}

} // namespace plinkary
