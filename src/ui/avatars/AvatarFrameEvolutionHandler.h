#pragma once

#include "engine/motion/Animator.h"
#include "ui/avatars/AvatarFrameEvolutionBehavior.h"

namespace plinkary {

class AssetManager;
class GameEventManager;
class PVGameDatabase;

/// Plays the change of an avatar's overlay from one evolution step to the next.
class AvatarFrameEvolutionHandler final : public Component {
public:
    static constexpr char EVOLUTION_AB_NAME[] = "frame_evolution";

    /// Ends with `staticOverlay` showing that level.
    Routine ShowFrameEvolution(int level, Handle<AvatarFrameEvolutionBehavior> staticOverlay);

private:
    void Animate(int level);

    Inject<GameEventManager> _gameEvent{this};
    Inject<AssetManager> _assetManager{this};
    Child<AvatarFrameEvolutionBehavior> _before{this, "before"};
    Child<AvatarFrameEvolutionBehavior> _after{this, "after"};
    Child<Animator> _frameAnimator{this, "evolutionAnimator"};
};

} // namespace plinkary
