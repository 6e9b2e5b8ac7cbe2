/*
 * Moves a whole UI by writing its node's position, scale and alpha over several frames. Each
 * transition is a coroutine that finishes when the motion does. The slide steps itself frame by
 * frame, while the fade hands its pose function to a tween.
 */
#include "ui/transitions/UITransition.h"

#include "engine/motion/Tween.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

namespace {

// For a UI of 800 by 600, Right gives {800, 0} and Top gives {0, 300}. None and Center fall to the
// default, the resting place.
Vector2 OffsetOf(UISlide::Position position, Vector2 size) {
    switch (position) {
    case UISlide::Position::Right:
        return {size.x, 0};
    case UISlide::Position::Left:
        return {-size.x, 0};
    case UISlide::Position::Top:
        return {0, size.y / 2};
    case UISlide::Position::Bottom:
        return {0, -size.y / 2};
    default:
        return {};
    }
}

} // namespace

Routine UITransition::Transition(UIBuilderPtr, Handle<BaseUI>) const {
    co_await NextFrame();
}

Routine UISlide::Transition(UIBuilderPtr, Handle<BaseUI> ui) const {
    const Vector2 start = OffsetOf(_from, ui->GetNode().Size());
    const Vector2 end = OffsetOf(_to, ui->GetNode().Size());
    ui->GetNode().SetLocalPosition(start);
    for (Seconds timer{}; timer <= _duration;) {
        co_await NextFrame();
        // The UI may have been destroyed during the frame's wait.
        if (!ui) {
            co_return;
        }
        timer += Time::DeltaTime();
        // The step that reaches the duration uses exactly 1, so the slide lands on its end. A zero
        // duration thus takes one step and never divides by zero.
        const double progress = timer < _duration ? timer / _duration : 1;
        ui->GetNode().SetLocalPosition(Lerp(start, end, static_cast<float>(progress)));
    }
}

Routine UIFade::Transition(UIBuilderPtr builder, Handle<BaseUI> ui) const {
    if (builder->keepVisible) {
        co_return;
    }
    const bool entering = _settings.direction == Direction::In;
    // A UI that leaves may have faded already, or still be fading in.
    const float from = entering ? 0 : ui->GetNode().Alpha();
    const auto pose = [this, ui](float shown) { Pose(*ui, shown); };

    // An older tween left running would write to the same node as this fade.
    Tween::KillAll(ui->GetNode());
    pose(from);
    co_await Tween::Value(ui.Get(), from, entering ? 1.f : 0.f, _settings.duration, pose)
        .SetEase(_settings.ease)
        .SetTarget(&ui->GetNode());

    // A popped UI may come back by another transition.
    if (ui && !entering) {
        ui->GetNode().SetScale(1);
        ui->GetNode().SetLocalPosition({});
    }
}

void UIFade::Pose(const BaseUI& ui, float shown) const {
    Node& node = ui.GetNode();
    node.SetAlpha(std::clamp(shown, 0.f, 1.f));
    node.SetScale(std::lerp(_settings.hiddenScale, 1.f, shown));
    // With a hiddenDrop of 40, shown 0 puts the UI at -40 and shown 1 at 0.
    node.SetLocalPosition({0, _settings.hiddenDrop * (shown - 1)});
}

} // namespace plinkary
