#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace plinkary {

class AnimationClip;
class Timeline;

/// Plays the clips of a template's `Animations` item, one at a time: `Child<Animator> _animator{this, "animator"};`.
///
/// It runs on game time whether or not anything is drawn. While disabled it stands still and keeps the latest trigger.
/// A clip that another interrupts jumps to its last frame, without its remaining cues.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// The animator of the nearest item named "animator" below `node`, or null.
    static Animator* Of(const Node& node);

    /// Plays that trigger's clip from its start. A trigger without a clip does nothing.
    void SetTrigger(std::string_view trigger);
    /// Takes back a trigger that is waiting for the animator to be enabled.
    void ResetTrigger(std::string_view trigger);
    /// The same as a trigger, by the clip's name.
    void Play(std::string_view state);
    /// Puts that clip's targets where it starts, without playing it: for an entrance that has to wait, so that nothing
    /// shows until it plays.
    void ShowFirstFrame(std::string_view state) const;

    /// Plays the clip whose `when` has come true, and ends one whose `when` no longer holds.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// The name of the clip that is playing; empty once it has ended.
    std::string State() const;
    bool IsInState(std::string_view state) const;
    /// Until that clip has ended or the animator is gone. It does not wait for a clip that is not playing.
    Wait WaitStateFinish(std::string state) const;
    /// At speed 1; zero when there is no such clip.
    Seconds ClipLength(std::string_view state) const;

    /// Calls `function`, a lambda or a member function of `owner`, whenever a clip passes the `Cue` of that name.
    template <class O, class F>
    Connection On(const std::string& cue, const O& owner, F function) {
        return _cueListeners[cue].Connect(owner, std::move(function));
    }

private:
    void Awake() override;
    void Advance();
    void Request(const AnimationClip* clip);
    void Begin(const AnimationClip* clip);
    const AnimationClip* Find(std::string (AnimationClip::*key)() const, std::string_view value) const;
    const AnimationClip* FindSuccessor() const;
    bool Holds(std::string_view condition) const;

    std::vector<AnimationClip> _clips;
    const AnimationClip* _current = nullptr;
    const AnimationClip* _pending = nullptr;
    std::shared_ptr<Timeline> _timeline;
    std::vector<std::string> _dueCues;
    std::map<std::string, Signal<>> _cueListeners;
    std::map<std::string, bool> _bools;
    float _speed = 1;
};

} // namespace plinkary
