#pragma once

#include "engine/motion/Timeline.h"

#include <memory>
#include <string>
#include <vector>

class QObject;

namespace plinkary {

class Node;

/// A template's `Clip`, read afresh for each playing so that it follows the sizes and bindings of that moment.
class AnimationClip {
public:
    /// The clips of an `Animations` item. Throws when the node is something else.
    static std::vector<AnimationClip> AllOf(const Node& animations);

    std::string Name() const { return Text("name"); }
    std::string Trigger() const { return Text("trigger"); }
    std::string When() const { return Text("when"); }
    std::string Next() const { return Text("next"); }
    bool Loops() const;

    /// Gives every track's target its first value, so that what enters late is not seen before its turn.
    void ShowFirstFrame() const;
    std::shared_ptr<SequenceTimeline> CreateTimeline(const Owner* owner,
                                                     const std::function<void(const std::string&)>& onCue) const;
    /// Both of the above, from one reading of the tracks.
    std::shared_ptr<SequenceTimeline> Start(const Owner* owner,
                                            const std::function<void(const std::string&)>& onCue) const;

private:
    AnimationClip(const QObject& animations, QObject& clip) : _animations(&animations), _clip(&clip) {}

    std::string Text(const char* property) const;

    const QObject* _animations;
    QObject* _clip;
};

} // namespace plinkary
