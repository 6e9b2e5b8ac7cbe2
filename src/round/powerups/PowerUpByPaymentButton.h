#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

class PowerupManager;
struct PowerUpItem;

/// Offers a power-up for one kind of payment. Its template has the settings `powerUpId` and `paymentTypeId`.
class PowerUpByPaymentButton final : public Component {
public:
    /// Shows the button only while its payment is the one that the player would make.
    void UpdatePayment();

    /// Runs once the power-up is paid for.
    Callback<> onExecute;

private:
    void Start() override;
    void OnClick();
    void OnPaid(bool paid);

    Inject<PowerupManager> _powerupManager{this};
    Child<Button> _paymentButton{this, "paymentButton"};
    std::shared_ptr<PowerUpItem> _powerUpItem;
};

} // namespace plinkary
