/*
 * Plays one clip at a time and chooses what follows it. Triggers, state names and bools are looked
 * up with `Find` and end in `Request`, which starts the clip through `Begin` or, while disabled,
 * keeps it in `_pending`. The engine's animate signal drives `Advance`, which moves the timeline,
 * starts a successor when it completes and then tells the cue listeners. `_current` and `_pending`
 * point into `_clips`, so that list must not change once it is filled.
 */
#include "engine/motion/Animator.h"

#include "engine/Engine.h"
#include "engine/motion/AnimationClip.h"
#include "foundation/text/Strings.h"

namespace plinkary {

// Defined here, where AnimationClip is complete; the header merely declares it, and the vector of
// clips needs the full type.
Animator::Animator() = default;
Animator::~Animator() = default;

Animator* Animator::Of(const Node& node) {
    Node* animations = node.Find("animator");
    return animations ? &animations->GetOrAddComponent<Animator>() : nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
    Request(Find(&AnimationClip::Trigger, trigger));
}

void Animator::ResetTrigger(std::string_view trigger) {
    // A clip that is already playing is left alone.
    if (_pending == Find(&AnimationClip::Trigger, trigger)) {
        _pending = nullptr;
    }
}

void Animator::Play(std::string_view state) {
    Request(Find(&AnimationClip::Name, state));
}

void Animator::SetBool(const std::string& name, bool value) {
    // A bool that was never set passes this test even when set to false, so its "!name" clip can
    // start.
    if (_bools.contains(name) && _bools[name] == value) {
        return;
    }
    _bools[name] = value;
    // Setting "open" to true ends or drops the clip for "!open", even when no clip waits for
    // "open".
    if (const AnimationClip* outdated = Find(&AnimationClip::When, value ? "!" + name : name)) {
        if (_pending == outdated) {
            _pending = nullptr;
        }
        if (_current == outdated) {
            Begin(nullptr);
        }
    }
    Request(Find(&AnimationClip::When, value ? name : "!" + name));
}

bool Animator::GetBool(const std::string& name) const {
    return _bools.contains(name) && _bools.at(name);
}

void Animator::ShowFirstFrame(std::string_view state) const {
    if (const AnimationClip* clip = Find(&AnimationClip::Name, state)) {
        clip->ShowFirstFrame();
    }
}

std::string Animator::State() const {
    // A waiting clip counts as the state already.
    const AnimationClip* clip = _pending ? _pending : _current;
    return clip ? clip->Name() : std::string();
}

bool Animator::IsInState(std::string_view state) const {
    return !state.empty() && EqualsNoCase(State(), state);
}

Wait Animator::WaitStateFinish(std::string state) const {
    // The wait may outlast the animator, so it holds a handle that can be tested and its own copy
    // of the name.
    return WaitWhile([self = Handle(this), state = std::move(state)] { return self && self->IsInState(state); });
}

Seconds Animator::ClipLength(std::string_view state) const {
    const AnimationClip* clip = Find(&AnimationClip::Name, state);
    return clip ? clip->CreateTimeline(this, nullptr)->PassDuration() : 0s;
}

void Animator::Awake() {
    _clips = AnimationClip::AllOf(GetNode());
    // The pose comes before the start clip, whose first frame may then override it.
    if (const AnimationClip* pose = Find(&AnimationClip::Name, GetNode().Get<std::string>("pose"))) {
        pose->ShowFirstFrame();
    }
    Play(GetNode().Get<std::string>("start"));
    Engine::Get().onAnimate.Connect(this, &Animator::Advance);
}

void Animator::Advance() {
    if (!IsEnabled()) {
        return;
    }
    // Starts a clip that was kept while disabled; it then advances in this same frame.
    Request(_pending);
    if (!_timeline) {
        return;
    }
    _timeline->Advance(Time::DeltaTime() * _speed);

    // Listeners hear last, when they are free to start another clip.
    const auto cues = std::exchange(_dueCues, {});
    if (_timeline->IsComplete()) {
        // The due cues have been moved out by now, so the clearing in `Begin` does not lose them.
        Begin(FindSuccessor());
    }
    for (const std::string& cue : cues) {
        _cueListeners[cue].Emit();
    }
}

void Animator::Request(const AnimationClip* clip) {
    if (!clip) {
        return;
    }
    // A newer request replaces one that is still waiting.
    _pending = IsEnabled() ? nullptr : clip;
    if (IsEnabled()) {
        Begin(clip);
    }
}

void Animator::Begin(const AnimationClip* clip) {
    _current = nullptr;
    if (const auto interrupted = std::exchange(_timeline, nullptr)) {
        // Jumps to the last frame. Cues that this raises are dropped on the next line.
        interrupted->Complete();
        _dueCues.clear();
    }
    if (clip) {
        // Cues are merely collected while the timeline runs; `Advance` emits them afterwards.
        _timeline = clip->Start(this, [this](const std::string& cue) { _dueCues.push_back(cue); });
        _current = clip;
    }
}

const AnimationClip* Animator::Find(std::string (AnimationClip::*key)() const, std::string_view value) const {
    const auto found =
        std::ranges::find_if(_clips, [&](const AnimationClip& clip) { return EqualsNoCase((clip.*key)(), value); });
    // An empty value finds nothing, or it would match a clip that leaves the property empty.
    // Otherwise the first match wins, whatever its case.
    return value.empty() || found == _clips.end() ? nullptr : &*found;
}

// The clip's own `next`, or else the loop that a bool still asks for.
const AnimationClip* Animator::FindSuccessor() const {
    // Needs a current clip, so it must run before `Begin` clears it.
    if (const AnimationClip* next = Find(&AnimationClip::Name, _current->Next())) {
        return next;
    }
    const auto found =
        std::ranges::find_if(_clips, [this](const AnimationClip& clip) { return clip.Loops() && Holds(clip.When()); });
    return found == _clips.end() ? nullptr : &*found;
}

bool Animator::Holds(std::string_view condition) const {
    // "!open" also holds while "open" has never been set.
    return condition.starts_with('!') ? !GetBool(std::string(condition.substr(1))) : GetBool(std::string(condition));
}

} // namespace plinkary
