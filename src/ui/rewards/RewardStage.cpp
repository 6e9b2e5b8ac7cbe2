/*
 * Animates the parts of the reward dialog with one main sequence, an endless pulse of the sunburst
 * and short jolts of the icon. `Awake` hides the parts, `AnimationIn` brings them in and calls
 * `onRewardShown` before the buttons appear, and `AnimationOut` shrinks them again. Both begin
 * with `Stop`, so that an older sequence cannot pull at the same nodes.
 */
#include "ui/rewards/RewardStage.h"

namespace plinkary {
namespace {

constexpr Seconds beat = 0.25s;
constexpr Vector2 aboveTheScreen{0, 2200};
constexpr Vector2 flat{1, 0};

} // namespace

void RewardStage::Awake() {
    _background->SetLocalPosition(aboveTheScreen);
    _background->SetAlpha(0);
    _body->SetAlpha(0);
    _title->SetScale(flat);
    for (const Handle<Node>& part : Parts()) {
        part->SetScale(0);
    }
}

void RewardStage::AnimationIn(const Entrance& entrance) {
    Stop();
    _sequence = Sequence(this);
    if (entrance.firstTime) {
        _sequence.Append(Tween::Move(this, _background, {}, beat))
            .Join(Tween::Fade(this, _background, 1, 0.2s))
            .AppendInterval(beat / 2);
    }
    if (entrance.withTitle) {
        AppendTitle();
    }
    const auto startBubble = [this] {
        _bubble =
            Tween::Scale(this, _sunburst, 1.1f, 0.6s).SetEase(Ease::Linear).SetLoops(Tween::endless, LoopType::Yoyo);
    };
    _sequence.Join(ScaleIn(*_bankRolls))
        .Append(ScaleIn(*_border))
        .Append(ScaleIn(*_icon).OnStart([this] { GetNode().Call("celebrate"); }))
        .Append(ScaleIn(*_quantity))
        .Join(ScaleIn(*_sunburst).OnComplete(startBubble))
        .Join(Tween::Fade(this, _body, 1, beat))
        .AppendCallback([onRewardShown = entrance.onRewardShown] { onRewardShown(); })
        .Append(ScaleIn(*_claim));
    if (entrance.withWatchAd) {
        _sequence.Join(ScaleIn(*_watchAd));
    }
}

void RewardStage::AppendTitle() {
    _title->SetLocalPosition({0, 20});
    // The steps add up to 3 s: 0.25 + 0.3 + 0.25 + 1.4 + 0.8.
    _sequence.AppendInterval(beat)
        .Append(Tween::Scale(this, _title, 1, 0.3s).SetEase(Ease::OutBack))
        .AppendInterval(beat)
        .AppendCallback([this] { _title->Call("playAppearAnim"); })
        .AppendInterval(1.4s)
        .Append(Tween::Move(this, _title, {0, 2000}, 0.8s).OnComplete([this] { _title->SetScale(flat); }));
}

Seconds RewardStage::AnimationOut(bool exiting) {
    Stop();
    // Ends a jolt from `BumpIcon`, which `Stop` does not reach and which would scale the icon up
    // again.
    Tween::KillAll(_icon);
    _sequence = Sequence(this).Append(Tween::Fade(this, _body, 0, beat));
    for (const Handle<Node>& part : Parts()) {
        _sequence.Join(Tween::Scale(this, part, 0, beat));
    }
    if (exiting) {
        _sequence.Join(Tween::Fade(this, _background, 0, 0.2s))
            .Join(Tween::Move(this, _background, aboveTheScreen, 0.2s));
    }
    // The parts shrink together, so this is 0.25 s; the background's 0.2 s runs within it.
    return _sequence.Duration();
}

void RewardStage::Stop() {
    _sequence.Kill();
    _bubble.Kill();
    // A killed sequence never gets to the step that flattens the title, which would otherwise be
    // left standing.
    _title->SetScale(flat);
}

void RewardStage::BumpIcon() {
    // During a jolt the scale is above 1, up to 1.1, so copies that leave in quick succession do
    // not pile up jolts.
    if (_icon->Scale().x < 1.001f) {
        Tween::KillAll(_icon);
        Sequence(this)
            .Append(Tween::Scale(this, _icon, 1.1f, 0.05s))
            .Append(Tween::Scale(this, _icon, 1, 0.08s))
            .SetTarget(_icon.Get());
    }
}

Tween RewardStage::ScaleIn(Node& part) {
    return Tween::Scale(this, part, 1, beat).SetEase(Ease::OutBack);
}

std::vector<Handle<Node>> RewardStage::Parts() const {
    return {_bankRolls, _border, _icon, _quantity, _sunburst, _claim, _watchAd};
}

} // namespace plinkary
