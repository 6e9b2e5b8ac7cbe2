/*
 * Keeps one power-up button in step with its configuration, the player's means and the tutorial.
 * The setters store a flag and then call UpdateState, which works out the whole look afresh from
 * the flags, the manager and the node's settings. A click goes to PowerupManager::ExecuteAction,
 * whose result reaches the screen and not this button.
 */
#include "round/powerups/PowerupButtonHandler.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "foundation/json/Json.h"
#include "round/powerups/PowerupManager.h"
#include "round/tutorial/FTUESystem.h"

namespace plinkary {

std::string PowerupButtonHandler::PowerupId() const {
    return GetNode().Get<std::string>("powerupId");
}

void PowerupButtonHandler::Start() {
    _button->onClick.Connect(this, &PowerupButtonHandler::OnClick);
    UpdateState();
}

void PowerupButtonHandler::OnClick() {
    if (const auto item = _powerupManager->FindPowerUpItem(PowerupId())) {
        _powerupManager->ExecuteAction(*item);
    }
}

void PowerupButtonHandler::SetIsReady(bool isReady, std::string_view why) {
    _isReady = isReady;
    _whyNotReady = isReady ? "" : why;
    GetNode().Set("note", _whyNotReady);
    UpdateState();
}

void PowerupButtonHandler::SetOffered(bool offered) {
    _isOffered = offered;
    UpdateState();
}

void PowerupButtonHandler::UpdateState() {
    const auto item = _powerupManager->FindPowerUpItem(PowerupId());
    SetActive(_isOffered && item && item->enable);
    if (!item) {
        return;
    }
    const auto payment = _powerupManager->FindPaymentAvailable(*item);
    // Without a payment that can be made, the coin price is still shown on an unusable button.
    // With payments of 1 ticket or 100 coins, an owner of 0 tickets and 50 coins sees 100.
    SetupPaymentType(payment ? payment : item->FindPaymentType(ItemId::Coins));
    ShowUsable(payment && _isReady);
    _face->SetActive(_isHighlighted || GetNode().Get<bool>("alwaysUnlock") ||
                     _ftueSystem->CheckHasUnlockPowerup(item->id) || !_ftueSystem->IsFTUEMatch());
}

void PowerupButtonHandler::SetupPaymentType(const std::optional<GameCost>& payment) {
    const bool inCoins = payment && payment->id == ItemId::Coins;
    const bool byAd = payment && payment->id == WatchAdPayment;
    if (inCoins) {
        const auto coins = _database->Get<VirtualGoods>()->Get(payment->id);
        _currencyIcon->SetSource(coins ? coins->image : "");
        _cost->SetText(std::to_string(payment->amount));
    } else {
        _currencyIcon->SetSource(byAd ? "items/watch_ad" : "");
        // An item payment shows how many the player owns, not what one use costs.
        _cost->SetText(payment && !byAd ? std::to_string(_inventory->GetItemQuantity(payment->id)) : "");
    }
}

void PowerupButtonHandler::ShowUsable(bool usable) {
    // Read before the button changes, so that the pulse marks only the turn from unusable to
    // usable.
    if (usable && !GetNode().Get<bool>("interactable")) {
        Pulse();
    }
    _button->SetInteractable(usable);
}

void PowerupButtonHandler::Pulse() {
    _pulse.Kill(true);
    // The animator stays off for the half second of scaling, so that the two do not both drive the
    // background.
    _animator->SetEnabled(false);
    _pulse = Sequence(this)
                 .Append(Tween::Scale(this, _background, 1.15f, 0.25s))
                 .Append(Tween::Scale(this, _background, 1.0f, 0.25s))
                 .AppendCallback([this] {
                     _animator->SetEnabled(true);
                     _animator->SetTrigger("Normal");
                 });
}

void PowerupButtonHandler::EnableHighLight(bool interactable) {
    // Set before SetIsReady, whose UpdateState then shows the face even if the tutorial has not
    // unlocked this power-up.
    _isHighlighted = true;
    SetIsReady(true);
    GetNode().Set("blocked", !interactable);
    _face->SetParent(Node::Canvas());
    _face->SetWorldPosition(GetNode().WorldPosition());
}

void PowerupButtonHandler::DisableHighLight() {
    // Does nothing unless highlighted, so OnDestroy can call it at no cost; otherwise the face
    // comes back from the canvas.
    if (std::exchange(_isHighlighted, false)) {
        GetNode().Set("blocked", false);
        _face->SetParent(GetNode());
        _face->SetLocalPosition({});
    }
}

} // namespace plinkary
