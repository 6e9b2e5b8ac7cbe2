#pragma once

#include "engine/widgets/Widget.h"

namespace plinkary {

/// A Burst of confetti or pictures.
class ParticleBurst : public Widget {
public:
    /// Starts again from the beginning.
    void Play() { GetNode().Call("play"); }
    void Clear() { GetNode().Call("clear"); }
    bool IsPlaying() const { return GetNode().Get<bool>("playing"); }

protected:
    void Awake() override { ExpectControl("Burst", "reach"); }
};

} // namespace plinkary
