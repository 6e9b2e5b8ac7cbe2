/*
 * Runs the ad tab as two coroutines that start each other in turn: one counts down the rest with
 * the button disabled, the other offers the ad until the offer rests again. Both refresh the
 * reward labels every second they wait.
 */
#include "menus/tabs/UITabAdsButton.h"

#include "backend/connectivity/ConnectionVerifier.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/time/TimeSystem.h"
#include "foundation/json/Json.h"

namespace plinkary {

void UITabAdsButton::Awake() {
    _button->onClick.Connect(this, &UITabAdsButton::OnClick);
}

void UITabAdsButton::Start() {
    UpdateLabels();
    if (_overrider) {
        // The labels are read again once the remote values have replaced the local ones.
        _overrider->OnOverrideDatabaseFinish.Connect(this, &UITabAdsButton::UpdateLabels);
    }
    StartCoroutine(WaitForRewardAds());
}

void UITabAdsButton::OnClick() {
    _offer.OnClick(GetNode().Get<bool>("interactable"));
}

void UITabAdsButton::UpdateLabels() {
    const auto info = _offer.GetInfoReward(GetNode().Get<bool>("interactable"));
    GetNode().Set("rewardText", info ? "+" + std::to_string(info->amount) : std::string());
    GetNode().Set("rewardPicture", info ? FreeCoinsOffer::PictureOf(*info) : std::string());
}

// Whole days are not shown: the rest is never that long.
Routine UITabAdsButton::WaitForRewardAds() {
    GetNode().Set("available", false);
    _button->SetInteractable(false);
    UpdateLabels();
    // Read once, so the whole countdown runs to this moment. If it has already passed, the loop
    // ends at once and the ad is offered.
    const DateTime next = _offer.NextCollect();
    for (;;) {
        const TimeSpan remaining = next - TimeSystem::Now();
        if (remaining <= TimeSpan::Zero()) {
            break;
        }
        // With 3725 seconds left this shows "01:02:05".
        GetNode().Set("remainTime",
                      fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds()));
        UpdateLabels();
        co_await WaitForSeconds(1s);
    }
    StartCoroutine(WaitForCollectAds());
}

Routine UITabAdsButton::WaitForCollectAds() {
    GetNode().Set("available", true);
    for (;;) {
        // Without a connection the button stays enabled even though no ad is ready, so a tap still
        // reaches `OnClick`.
        _button->SetInteractable(_offer.IsAdReady() || !ConnectionVerifier::IsConnected());
        UpdateLabels();
        if (_offer.IsResting()) {
            break;
        }
        co_await WaitForSeconds(1s);
    }
    StartCoroutine(WaitForRewardAds());
}

} // namespace plinkary
