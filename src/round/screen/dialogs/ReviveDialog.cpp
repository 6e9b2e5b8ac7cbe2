/*
 * Runs a timed offer that a power-up, an ad, a cancel or the countdown can end. Those ways out all
 * go through Finish, which closes the offer before hiding with the result. OnShow opens the offer
 * only after it has found the item and a payment for it, so the button handlers can rely on
 * `_item`.
 */
#include "round/screen/dialogs/ReviveDialog.h"

#include "core/inventory/IInventory.h"
#include "engine/Time.h"
#include "foundation/json/Json.h"
#include "round/powerups/PowerupManager.h"
#include "ui/ads/IAds.h"

namespace plinkary {

namespace {

constexpr int defaultOfferSeconds = 8;
// The warning's; the ad itself comes from the default source.
constexpr char adPlacement[] = "revive";

} // namespace

void ReviveDialog::Awake() {
    _usePowerUp->onClick.Connect(this, &ReviveDialog::UsingPowerUp);
    _watchAd->onClick.Connect(this, &ReviveDialog::WatchAd);
    _cancel->onClick.Connect(this, &ReviveDialog::TapCancel);
}

void ReviveDialog::OnShow(const Param&) {
    _item = _powerUpManager->FindPowerUpItem(PowerUpId::REVIVE);
    const auto payment = _item ? _powerUpManager->FindPaymentAvailable(*_item) : std::nullopt;
    if (!payment) {
        Finish(false);
        return;
    }
    GetNode().Set("byAd", payment->id == WatchAdPayment);
    _amountPowerUpText->SetText(std::to_string(_inventory->GetItemQuantity(payment->id)));
    _offerTime = Seconds(_item->GetMetaData(PowerUpMeta::AUTO_CLOSE, defaultOfferSeconds));
    _remainTime = _offerTime;
    SetOfferOpen(true);
}

Routine ReviveDialog::CountDown() {
    // The remaining time lives in a member, so a countdown started again goes on from where it
    // stopped. The label drops the fraction: 7.9 s shows as 7. An offer of zero seconds skips the
    // loop, and with it the division by `_offerTime`.
    for (; _remainTime > 0s; _remainTime -= Time::DeltaTime()) {
        _remainTimeText->SetText(std::to_string(static_cast<int>(_remainTime.count())));
        _remainTimeRing->SetValue(static_cast<float>(_remainTime / _offerTime));
        co_await NextFrame();
    }
    Finish(false);
}

void ReviveDialog::SetOfferOpen(bool open) {
    canvasGroup->SetInteractable(open);
    // Stopping first, even when opening, keeps two countdowns from draining the same time.
    _countdownRoutine.Stop();
    if (open) {
        _countdownRoutine = StartCoroutine(CountDown());
    }
}

void ReviveDialog::Finish(bool revive) {
    SetOfferOpen(false);
    Hide(Result{revive});
}

void ReviveDialog::UsingPowerUp() {
    // When the power-up could not be used, the dialog still closes, with no revive.
    Finish(_powerUpManager->UsingPowerUp(*_item));
}

void ReviveDialog::WatchAd() {
    // Pauses the offer while the ad warning is up. If the player declines with 3 s left, the
    // countdown resumes at 3.
    SetOfferOpen(false);
    _advertisement->ConfirmRewardedAds(adPlacement, {this, &ReviveDialog::OnAdWarningClosed});
}

void ReviveDialog::OnAdWarningClosed(bool showAd) {
    if (showAd) {
        _advertisement->ShowRewardedAds("", {this, &ReviveDialog::Finish});
    } else {
        SetOfferOpen(true);
    }
}

void ReviveDialog::TapCancel() {
    Finish(false);
}

} // namespace plinkary
