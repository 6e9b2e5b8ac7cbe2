/*
 * Fills the popup from the event passed in its parameters: the name first, then one prize view per
 * objective, asking the event system for each reward.
 */
#include "progression/challenges/views/ChallengeEventInfoPopup.h"

#include "content/localization/LocalizationSystem.h"
#include "progression/challenges/ChallengeEventSystem.h"

namespace plinkary {

std::string ChallengeEventInfoRewardView::Caption(const Reward& reward, const LocalizationSystem& localization) {
    const auto& item = reward.yieldItem;
    if (item && item->isLimited) {
        // A limited item without a plural name gets an empty caption, not its quantity. A reward
        // with no item at all falls through to the quantity.
        return item->displayNamePlural ? localization.GetString(item->displayNamePlural->id) : "";
    }
    return std::to_string(reward.GetQuantity());
}

void ChallengeEventInfoRewardView::Set(const Reward& reward) {
    _icon->SetSource(reward.yieldItem ? reward.yieldItem->AltImage() : "");
    _name->SetText(Caption(reward, *_localization));
}

void ChallengeEventInfoPopup::Awake() {
    _close->onClick.Connect(this, &ChallengeEventInfoPopup::CloseButtonOnClick);
}

void ChallengeEventInfoPopup::CloseButtonOnClick() {
    Close();
}

void ChallengeEventInfoPopup::OnSetup(const Param& param) {
    const auto* const parameters = param.As<Parameters>();
    // Parameters of another type leave the widgets as they were.
    if (!parameters) {
        return;
    }
    const ChallengeEventConfig& event = parameters->ChallengeEventConfig;
    _eventName->SetText(event.IsFuture() ? _system->GetAnnouncementLocalizedName(event)
                                         : _system->GetLocalizedName(event));
    for (std::size_t index = 0; index < _rewards.size(); ++index) {
        // Views count from 0 and objectives from 1, so the order of the child views decides which
        // prize each one shows.
        const auto reward = _system->GetReward(event, static_cast<int>(index) + 1);
        // A view without a reward is hidden, so what it held before doesn't matter.
        _rewards[index]->SetActive(reward.has_value());
        if (reward) {
            _rewards[index]->Set(*reward);
        }
    }
}

} // namespace plinkary
