/*
 * Looks up the power-up at start, shows the button if its payment type is the available one, and
 * runs onExecute once payment succeeds.
 */
#include "round/powerups/PowerUpByPaymentButton.h"

#include "round/powerups/PowerupManager.h"

namespace plinkary {

void PowerUpByPaymentButton::Start() {
    _powerUpItem = _powerupManager->FindPowerUpItem(GetNode().Get<std::string>("powerUpId"));
    _paymentButton->onClick.Connect(this, &PowerUpByPaymentButton::OnClick);
    UpdatePayment();
}

void PowerUpByPaymentButton::UpdatePayment() {
    const auto payment = _powerUpItem ? _powerupManager->FindPaymentAvailable(*_powerUpItem) : std::nullopt;
    _paymentButton->SetActive(payment && payment->id == GetNode().Get<std::string>("paymentTypeId"));
}

void PowerUpByPaymentButton::OnClick() {
    // An unknown power-up leaves the button inactive, which is what this dereference relies on.
    // Pay is not told the button's payment type, so UpdatePayment has to keep the two in step.
    _powerupManager->Pay(*_powerUpItem, {this, &PowerUpByPaymentButton::OnPaid});
}

void PowerUpByPaymentButton::OnPaid(bool paid) {
    if (paid) {
        onExecute();
    }
}

} // namespace plinkary
