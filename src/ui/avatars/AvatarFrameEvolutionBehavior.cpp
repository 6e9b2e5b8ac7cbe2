/*
 * Shows the overlay sprite of a frame's evolution step, and hides the overlay at step 1 and below,
 * where nothing has evolved yet.
 */
#include "ui/avatars/AvatarFrameEvolutionBehavior.h"

#include "core/config/PVGameDatabase.h"
#include "ui/avatars/AvatarFrames.h"

namespace plinkary {

void AvatarFrameEvolutionBehavior::SetupFrameEvolutionSprite(int evolutionStep) {
    SetActive(evolutionStep > 1);
    _frameEvolutionSprite->SetSource(_database->Get<AvatarFrameEvolutions>()->GetFrameEvolution(evolutionStep));
}

} // namespace plinkary
