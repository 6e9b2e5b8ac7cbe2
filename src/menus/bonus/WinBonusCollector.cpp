/*
 * Presses the bonus button in the player's place once a complete bonus has waited out
 * collectDelay; Start has to come first, because a wait without a button ends with nothing done.
 */
#include "menus/bonus/WinBonusCollector.h"

namespace plinkary {

void WinBonusCollector::Start(BonusWinButton& button) {
    _button = &button;
    _bonusWinTracker->onWinRound.Connect(this, &WinBonusCollector::CheckReceiveWinBonus);
}

void WinBonusCollector::PlayAnimationWinBonus() {
    if (_button) {
        _button->PlayAnimationActiveBonus();
    }
    CheckReceiveWinBonus();
}

void WinBonusCollector::CheckReceiveWinBonus() {
    if (_bonusWinTracker->GetBonusButtonState() == BonusButtonState::Complete) {
        StartCoroutine(WaitReceiveWinBonus());
    }
}

Routine WinBonusCollector::WaitReceiveWinBonus() {
    co_await WaitForSeconds(collectDelay);
    co_await NextFrame();
    // Both may have changed during the wait.
    if (_button && _bonusWinTracker->GetBonusButtonState() == BonusButtonState::Complete) {
        _button->OnButtonBonus();
    }
}

} // namespace plinkary
