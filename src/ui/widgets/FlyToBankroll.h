#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"

namespace plinkary {

class BankRollView;

/// Sends copies of its Picture flying, one after another, into a bank roll.
class FlyToBankroll final : public Component {
public:
    /// The number of copies, and which of them this is, from 1.
    using StepCallback = Callback<int, int>;

    /// Ends any earlier flight first.
    void Fly(BankRollView& bankroll, StepCallback onStepStart = {}, StepCallback onStepFinish = {},
             Callback<> onFlyCompleted = {});
    /// Makes copies for a flight into `bankroll`, one a frame, so that the flight's first frame need not make them
    /// all; they stay unseen until `Fly` sends them off.
    void Prepare(BankRollView& bankroll, int count);
    /// Removes the copies, and those prepared. Their callbacks do not run.
    void Clear();

    int numberOfChild = 6;
    Seconds intervalDelay = 0.1s;
    Seconds duration = 1s;
    /// Each copy is faster by up to this much.
    Seconds deltaDuration = 0.2s;
    /// How far the middle of a path may stray.
    Vector2 deltaPosition{200, 200};
    Ease moveEase = Ease::InSine;
    float scaleFrom = 4;
    float scaleTo = 0.7f;
    /// A template that travels with each copy; empty for none.
    std::string particle;

private:
    void OnDestroy() override { Clear(); }

    Node& MakeCopy(BankRollView& bankroll);
    void Place(Node& copy);
    Routine MakeReady(Handle<BankRollView> bankroll, int count);
    Tween Launch(Node& copy, Seconds delay);
    void Arrive(Node& copy, bool isLast);

    Child<Image> _source{this, "."};
    Handle<BankRollView> _bankroll;
    std::vector<Handle<Node>> _copies;
    std::vector<Handle<Node>> _ready;
    Handle<BankRollView> _readyFor;
    RoutineHandle _preparing;
    std::vector<Tween> _flights;
    bool _firstFlyingFinish = true;
};

} // namespace plinkary
