/*
 * Runs the free coins button as two routines that hand over to each other. Routine_Collected
 * counts down the rest, then starts Routine_Available, which polls the offer each second until a
 * collection makes it rest again. FreeCoinsOffer holds the rules and the payment; this class reads
 * them and sets the node.
 */
#include "menus/bonus/FreeCoinsButton.h"

#include "backend/connectivity/ConnectionVerifier.h"
#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/time/TimeSystem.h"
#include "foundation/json/Json.h"

namespace plinkary {

void FreeCoinsButton::Awake() {
    _button->onClick.Connect(this, &FreeCoinsButton::OnClick);
}

void FreeCoinsButton::Start() {
    updateLabel();
    // Starting with the count-down suits both cases: if no rest is left, its loop breaks on the
    // first pass and the offer becomes available.
    StartCoroutine(Routine_Collected());
    if (_overrider) {
        _overrider->OnOverrideDatabaseFinish.Connect(this, &FreeCoinsButton::updateLabel);
    }
}

bool FreeCoinsButton::ForceInteractive() const {
    return GetNode().Get<bool>("forceButtonInteractive");
}

void FreeCoinsButton::OnClick() {
    _offer.OnClick(GetNode().Get<bool>("interactable"));
}

void FreeCoinsButton::updateLabel() {
    const auto info = _offer.GetInfoReward(GetNode().Get<bool>("interactable"));
    // An amount of 50 shows as "+50". Without a reward both values are cleared, so no old text or
    // picture stays behind.
    GetNode().Set("rewardText", info ? "+" + std::to_string(info->amount) : std::string());
    GetNode().Set("rewardPicture", info ? FreeCoinsOffer::PictureOf(*info) : std::string());
}

Routine FreeCoinsButton::Routine_Collected() {
    GetNode().Set("available", false);
    _collectAnimator->SetTrigger("collecting");
    _button->SetInteractable(ForceInteractive());
    updateLabel();
    // Read once for the whole count-down, so the end time and the slider's scale stay fixed while
    // it runs.
    const DateTime next = _offer.NextCollect();
    const TimeSpan coolDown = _offer.CoolDown();
    bool highlighted = false;
    for (;;) {
        const TimeSpan remaining = next - TimeSystem::Now();
        if (remaining <= TimeSpan::Zero()) {
            break;
        }
        _sliderTimer->SetLabel(
            fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds()));
        // A clock set back can leave time to wait with no cool-down to measure it against.
        _sliderTimer->SetValue(coolDown > TimeSpan::Zero()
                                   ? static_cast<float>(remaining.TotalMilliseconds() / coolDown.TotalMilliseconds())
                                   : 0.0f);
        // The flag limits the trigger to one per count-down. If the routine starts with 5 seconds
        // left, it fires on the first pass.
        if (!highlighted && remaining < TimeSpan::FromSeconds(10)) {
            highlighted = true;
            _collectAnimator->SetTrigger("highlight");
        }
        co_await WaitForSeconds(1s);
    }
    StartCoroutine(Routine_Available());
}

Routine FreeCoinsButton::Routine_Available() {
    GetNode().Set("available", true);
    _collectAnimator->SetTrigger("available");
    for (;;) {
        // Offline the button stays tappable without an ad, so that the tap can reach the offer's
        // message about the connection.
        _button->SetInteractable(_offer.IsAdReady() || !ConnectionVerifier::IsConnected() || ForceInteractive());
        updateLabel();
        // Becomes true once the payment has stamped lastCollect; no direct call from the offer is
        // needed.
        if (_offer.IsResting()) {
            break;
        }
        co_await WaitForSeconds(1s);
    }
    StartCoroutine(Routine_Collected());
}

} // namespace plinkary
