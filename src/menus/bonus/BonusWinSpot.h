#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"

namespace plinkary {

/// One light of the win bonus: dark until a win lights it.
class BonusWinSpot final : public Component {
public:
    void SetState(bool active, bool complete);
    /// A flash over the light, as a new win arrives.
    void PlayAnimation();

    bool IsActive() const { return _isActive; }
    Node& Lighting() const { return *_lighting; }

private:
    Child<Node> _border{this, "spotBorder"};
    Child<Node> _lighting{this, "spotLighting"};

    bool _isActive = false;
    Tween _flash;
};

} // namespace plinkary
