#pragma once

#include "menus/bonus/BonusWinButton.h"

namespace plinkary {

/// What every host of the win-bonus button does: collect a complete bonus by itself, shortly after it is complete,
/// unless the player has collected it meanwhile.
class WinBonusCollector final : public Object {
public:
    static constexpr Seconds collectDelay = 1.8s;

    /// Listens for wins from now on.
    void Start(BonusWinButton& button);
    void CheckReceiveWinBonus();
    /// Flashes the wins that are new since the last time, then collects a complete bonus.
    void PlayAnimationWinBonus();

private:
    Routine WaitReceiveWinBonus();

    Inject<BonusWinTracker> _bonusWinTracker{this};
    Handle<BonusWinButton> _button;
};

} // namespace plinkary
