/*
 * Fills in a currency's icon and text, and tweens its outline and background.
 */
#include "ui/widgets/BankRollView.h"

namespace plinkary {

void BankRollView::Initialize(std::string_view icon, std::string_view text) {
    currencyIcon->SetSource(icon);
    labelCurrency->SetText(text);
}

void BankRollView::Highlight(bool on, Seconds delay) {
    Tween::Fade(this, _outline, on ? 1 : 0, 0.2s).SetDelay(delay);
}

void BankRollView::Flash(Seconds time, bool forcePlay) {
    if (forcePlay) {
        // Otherwise the flash still running would fail the check below.
        _flash.Kill(true);
    }
    if (!_flash.IsActive()) {
        // A time of 0.2s means 0.1s up and 0.1s back.
        _flash = Tween::Scale(this, _background, 1.1f, time / 2).SetLoops(2, LoopType::Yoyo);
    }
}

} // namespace plinkary
