#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"

namespace plinkary {

class PVGameDatabase;

/// The overlay that shows how far a frame has evolved.
class AvatarFrameEvolutionBehavior final : public Component {
public:
    void SetupFrameEvolutionSprite(int evolutionStep);

private:
    Inject<PVGameDatabase> _database{this};
    Child<Image> _frameEvolutionSprite{this, "."};
};

} // namespace plinkary
