/*
 * Builds one sequence of equally long random moves that ends with a move back to the starting
 * place.
 */
#include "ui/widgets/SpineBackgroundShake.h"

#include "foundation/Random.h"

namespace plinkary {

void SpineBackgroundShake::Shake() {
    // This comes before rest is read, as the new shake returns to the place found there.
    _shaking.Kill(true);
    _shaking = Sequence(this);
    const Vector2 rest = GetNode().LocalPosition();
    const Seconds timePerShake = 1.0s / shakePerSecond;
    // At 20 shakes a second a step takes 0.05s. The loop leaves the last step for the return.
    for (Seconds left = shakeDuration; left > timePerShake; left -= timePerShake) {
        const Vector2 offset{Random::Range(-shakeVariant.x, shakeVariant.x),
                             Random::Range(-shakeVariant.y, shakeVariant.y)};
        _shaking.Append(Tween::Move(this, GetNode(), rest + offset, timePerShake).SetEase(Ease::Linear));
    }
    _shaking.Append(Tween::Move(this, GetNode(), rest, timePerShake).SetEase(Ease::Linear));
}

} // namespace plinkary
