#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class IInventory;
class IAds;
class PowerupManager;
struct PowerUpItem;

/// Offers one more go when the clock has run out, for a few seconds. It always hides with a `Result`.
class ReviveDialog final : public BaseScreen {
public:
    struct Result {
        bool revive = false;
    };

    void OnShow(const Param& param) override;
    void OnBack() override {}
    Routine TransitionExit(Param /*param*/) override { return FadeOut(0.2s); }

private:
    void Awake() override;
    Routine CountDown();
    /// While it is closed the countdown stands still and the buttons take no taps, so nothing is paid twice.
    void SetOfferOpen(bool open);
    void Finish(bool revive);

    void UsingPowerUp();
    void WatchAd();
    void OnAdWarningClosed(bool showAd);
    void TapCancel();

    Inject<PowerupManager> _powerUpManager{this};
    Inject<IAds> _advertisement{this};
    Inject<IInventory> _inventory{this};

    Child<Label> _remainTimeText{this, "remainTime"};
    Child<ProgressBar> _remainTimeRing{this, "remainTimeRing"};
    Child<Label> _amountPowerUpText{this, "amount"};
    Child<Button> _usePowerUp{this, "revive"};
    Child<Button> _watchAd{this, "watchAd"};
    Child<Button> _cancel{this, "cancel"};

    std::shared_ptr<PowerUpItem> _item;
    Seconds _offerTime{};
    Seconds _remainTime{};
    RoutineHandle _countdownRoutine;
};

} // namespace plinkary
