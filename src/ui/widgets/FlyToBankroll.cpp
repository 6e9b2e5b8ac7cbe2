/*
 * Launches a row of picture copies along bent paths to a bank roll's icon, and makes the bank roll
 * flash and light up as they land. Prepare may build copies ahead of time; Fly takes them over if
 * they were meant for the same bank roll, and builds what is lacking. Both begin with Clear, so
 * one object runs a single flight or preparation at a time.
 */
#include "ui/widgets/FlyToBankroll.h"

#include "engine/scene/Templates.h"
#include "foundation/Random.h"
#include "ui/screens/BaseUI.h"
#include "ui/widgets/BankRollView.h"

namespace plinkary {

void FlyToBankroll::Fly(BankRollView& bankroll, StepCallback onStepStart, StepCallback onStepFinish,
                        Callback<> onFlyCompleted) {
    std::vector<Handle<Node>> ready;
    if (_readyFor.Get() == &bankroll) {
        // The prepared copies are moved out before Clear, which would destroy them.
        ready = std::exchange(_ready, {});
    }
    Clear();
    _bankroll = &bankroll;
    std::erase_if(ready, [](const Handle<Node>& copy) { return !copy; });
    const int count = numberOfChild;
    for (int ordinal = 1; ordinal <= count; ++ordinal) {
        const auto index = static_cast<std::size_t>(ordinal - 1);
        // With four copies prepared and six wanted, the first four are reused and two are made
        // here.
        Node& copy = index < ready.size() ? *ready[index] : MakeCopy(bankroll);
        _copies.emplace_back(&copy);
        Place(copy);
        // At the default interval the first copy leaves at once and the sixth after 0.5s.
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

void FlyToBankroll::Prepare(BankRollView& bankroll, int count) {
    Clear();
    _readyFor = &bankroll;
    _preparing = StartCoroutine(MakeReady(&bankroll, count));
}

Routine FlyToBankroll::MakeReady(Handle<BankRollView> bankroll, int count) {
    while (bankroll && std::ssize(_ready) < count) {
        co_await NextFrame();
        // The loop's own check was made before the wait, and the bank roll may have gone since.
        if (bankroll) {
            _ready.emplace_back(&MakeCopy(*bankroll));
        }
    }
}

void FlyToBankroll::Clear() {
    _preparing.Stop();
    // Flights are killed before the nodes are destroyed, because their completion callbacks hold
    // plain references to the copies.
    for (const Tween& flight : std::exchange(_flights, {})) {
        flight.Kill();
    }
    for (auto* const copies : {&_copies, &_ready}) {
        for (const Handle<Node>& copy : std::exchange(*copies, {})) {
            // A copy that landed earlier may already have destroyed itself.
            if (copy) {
                copy->Destroy();
            }
        }
    }
    _readyFor = nullptr;
    _firstFlyingFinish = true;
}

Node& FlyToBankroll::MakeCopy(BankRollView& bankroll) {
    // On the screen's root, the copies fly over everything else that it shows.
    const BaseUI* const screen = bankroll.GetNode().GetComponentInParent<BaseUI>();
    // Without a BaseUI above it, the bank roll's own node becomes the parent.
    Node& copy = Templates::Get().Instantiate("Picture", screen ? screen->GetNode() : bankroll.GetNode());
    // The picture and its size cost the most, in its bindings; a flight that finds them unchanged pays nothing.
    copy.Set("source", _source->GetSource());
    copy.SetSize(bankroll.currencyIcon->GetNode().Size());
    copy.SetAlpha(0);
    if (!particle.empty()) {
        Templates::Get().Instantiate(particle, copy);
    }
    return copy;
}

void FlyToBankroll::Place(Node& copy) {
    // The picture or the icon's size may have changed since the copy was prepared, so both are set
    // again.
    copy.Set("source", _source->GetSource());
    copy.SetSize(_bankroll->currencyIcon->GetNode().Size());
    copy.SetWorldPosition(GetNode().WorldPosition());
    copy.SetScale(scaleFrom);
    copy.SetAlpha(0);
}

Tween FlyToBankroll::Launch(Node& copy, Seconds delay) {
    const Vector2 target = _bankroll->currencyIcon->GetNode().WorldPosition();
    const Vector2 stray{Random::Range(-deltaPosition.x, deltaPosition.x),
                        Random::Range(-deltaPosition.y, deltaPosition.y)};
    const Vector2 middle = Lerp(copy.WorldPosition(), target, 0.5f) + stray;
    // The defaults give a flight of between 0.8s and 1s.
    const Seconds time = duration - deltaDuration * Random::Value();

    // In a flight of 1s, the copy stays unseen until 0.4s, is fully visible from 0.6s to 0.8s, and
    // has faded out on arrival. The path, turn and scaling span the whole time.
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
    // Only the first arrival after a Clear turns the highlight on.
    if (std::exchange(_firstFlyingFinish, false)) {
        _bankroll->Highlight(true);
    }
    if (isLast) {
        _bankroll->Highlight(false, 0.1s);
    }
    // The sequence belongs to the copy itself, which stays for half a second after landing, along
    // with any particle under it.
    Sequence(&copy).AppendInterval(0.5s).AppendCallback([&copy] { copy.Destroy(); });
}

} // namespace plinkary
