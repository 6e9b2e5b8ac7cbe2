/*
 * Runs one statistic block. `Setup` lets a handler draw into a holder made on demand, `Enter`
 * fades and scales the block in before running the handler's own entrance, and taps are passed to
 * the handler.
 */
#include "menus/profile/StatBlockView.h"

#include "engine/scene/Templates.h"

namespace plinkary {

void StatBlockView::Awake() {
    btnClick->onClick.Connect(this, &StatBlockView::OnTap);
}

StatIconHolder& StatBlockView::IconHolder() {
    return Holder(_icon);
}

StatAmountHolder& StatBlockView::AmountHolder() {
    return Holder(_amount);
}

StatRatioHolder& StatBlockView::RatioHolder() {
    return Holder(_ratio);
}

template <class T>
T& StatBlockView::Holder(Handle<T>& made) {
    // Made on the first request and reused, so that a later setup refills the holder instead of
    // adding a second one.
    if (!made) {
        made = &Instantiate<T>(*_holder);
    }
    return *made;
}

void StatBlockView::Setup(std::shared_ptr<StatBlockHandler> handler) {
    _handler = std::move(handler);
    if (_handler) {
        _handler->Handler(*this);
    }
}

void StatBlockView::TriggerInvisible() {
    _entrance.Kill();
    GetNode().SetAlpha(0);
}

Routine StatBlockView::Enter() {
    _entrance.Kill();
    // Only the scale is prepared here; the fade relies on `TriggerInvisible` having cleared the
    // alpha beforehand.
    GetNode().SetScale(0.85f);
    _entrance = Sequence(this)
                    .Append(Tween::Fade(this, GetNode(), 1, 0.2s))
                    .Join(Tween::Scale(this, GetNode(), 1, 0.25s).SetEase(Ease::OutBack));
    co_await _entrance;
    // Held, so that a later `Setup` cannot free it while it runs.
    if (const std::shared_ptr<StatBlockHandler> handler = _handler) {
        co_await handler->Enter();
    }
}

void StatBlockView::OnTap() {
    if (_handler) {
        _handler->OnTap();
    }
}

} // namespace plinkary
