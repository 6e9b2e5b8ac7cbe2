/*
 * Shows one light, with its state drawn by the node's "lit" and "complete" values and its glow by
 * a separate overlay.
 */
#include "menus/bonus/BonusWinSpot.h"

#include "foundation/json/Json.h"

namespace plinkary {

void BonusWinSpot::SetState(bool active, bool complete) {
    _isActive = active;
    GetNode().Set("lit", active);
    GetNode().Set("complete", complete);
    // The overlay rests at zero; PlayAnimation and the button's SpotLights raise it briefly.
    _lighting->SetAlpha(0);
}

void BonusWinSpot::PlayAnimation() {
    _flash.Kill(true);
    _flash = Sequence(this)
                 .Append(Tween::Scale(this, _border, 1.2f, 0.25s))
                 .Join(Tween::Fade(this, _lighting, 1, 0.25s))
                 .Append(Tween::Scale(this, _border, 1, 0.25s))
                 .Join(Tween::Fade(this, _lighting, 0, 0.25s));
}

} // namespace plinkary
