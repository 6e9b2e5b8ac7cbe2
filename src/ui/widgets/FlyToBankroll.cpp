#include "ui/widgets/FlyToBankroll.h"

#include "engine/scene/Templates.h"
#include "foundation/Random.h"
#include "ui/screens/BaseUI.h"
#include "ui/widgets/BankRollView.h"

namespace plinkary {

void FlyToBankroll::Fly(BankRollView& bankroll, StepCallback onStepStart, StepCallback onStepFinish,
                        Callback<> onFlyCompleted) {
    Clear();
    _bankroll = &bankroll;
    const int count = numberOfChild;
    for (int ordinal = 1; ordinal <= count; ++ordinal) {
        Node& copy = MakeCopy();
        const Tween flight = Launch(copy, intervalDelay * (ordinal - 1));
        flight.OnStart([=] { onStepStart(count, ordinal); });
        flight.OnComplete([=, this, &copy] {
            Arrive(copy, ordinal == count);
            onStepFinish(count, ordinal);
            if (ordinal == count) {
                onFlyCompleted();
            }
        });
        _flights.push_back(flight);
    }
}

void FlyToBankroll::Clear() {
    for (const Tween& flight : std::exchange(_flights, {})) {
        flight.Kill();
    }
    for (const Handle<Node>& copy : std::exchange(_copies, {})) {
        if (copy) {
            copy->Destroy();
        }
    }
    _firstFlyingFinish = true;
}

Node& FlyToBankroll::MakeCopy() {
    // On the screen's root, the copies fly over everything else that it shows.
    const BaseUI* const screen = _bankroll->GetNode().GetComponentInParent<BaseUI>();
    Node& copy = Templates::Get().Instantiate("Picture", screen ? screen->GetNode() : _bankroll->GetNode());
    copy.Set("source", _source->GetSource());
    copy.SetSize(_bankroll->currencyIcon->GetNode().Size());
    copy.SetWorldPosition(GetNode().WorldPosition());
    copy.SetScale(scaleFrom);
    copy.SetAlpha(0);
    if (!particle.empty()) {
        Templates::Get().Instantiate(particle, copy);
    }
    _copies.emplace_back(&copy);
    return copy;
}

Tween FlyToBankroll::Launch(Node& copy, Seconds delay) {
    const Vector2 target = _bankroll->currencyIcon->GetNode().WorldPosition();
    const Vector2 stray{Random::Range(-deltaPosition.x, deltaPosition.x),
                        Random::Range(-deltaPosition.y, deltaPosition.y)};
    const Vector2 middle = Lerp(copy.WorldPosition(), target, 0.5f) + stray;
    const Seconds time = duration - deltaDuration * Random::Value();

    return Sequence(this)
        .Insert(0s, Tween::Path(this, copy, {middle, target}, time).SetEase(moveEase))
        .Insert(0s, Tween::Rotate(this, copy, -180, time))
        .Insert(0s, Tween::Scale(this, copy, scaleTo, time))
        .Insert(time * 0.4, Tween::Fade(this, copy, 1, time / 5))
        .Insert(time * 0.8, Tween::Fade(this, copy, 0, time / 5))
        .SetDelay(delay)
        .SetTarget(&copy);
}

void FlyToBankroll::Arrive(Node& copy, bool isLast) {
    _bankroll->Flash(0.2s);
    if (std::exchange(_firstFlyingFinish, false)) {
        _bankroll->Highlight(true);
    }
    if (isLast) {
        _bankroll->Highlight(false, 0.1s);
    }
    Sequence(&copy).AppendInterval(0.5s).AppendCallback([&copy] { copy.Destroy(); });
}

} // namespace plinkary
