/*
 * Keeps a frame's evolution step as its inventory quantity. Unlocking raises that quantity,
 * EvolutionStepOf reads it back, and equipping a frame copies it into the profile. The profile's
 * step therefore belongs to the equipped frame alone, and GetFrameEvolution turns a step into an
 * overlay sprite.
 */
#include "ui/avatars/AvatarFrames.h"

#include "core/inventory/UserInventory.h"
#include "core/saves/GameData.h"

namespace plinkary {

void AvatarFrames::Unlock(const std::string& id) {
    const auto inventory = GameData::Instance().GetProfileData<UserInventory>();
    ++inventory->inventoryQuantities[id];
    inventory->Save();
}

int AvatarFrames::EvolutionStepOf(const std::string& frameId) {
    const auto inventory = GameData::Instance().GetProfileData<UserInventory>();
    // A frame without an entry returns here, before the subscript below is reached.
    if (frameId == White || !inventory->Contains(frameId)) {
        return 1;
    }
    // An entry may hold zero, but steps start at 1.
    return std::max(1, inventory->inventoryQuantities[frameId]);
}

void AvatarFrames::SetFrameEvolutionStep(Profile& profile, const AvatarFrameData& frameData) {
    profile.AvatarFrameEvolutionStep = EvolutionStepOf(frameData.id);
}

std::vector<AvatarFrameData> AvatarFrames::GetAvailable(const RewardsConfig& rewards,
                                                        const std::vector<std::string>& leftOut) const {
    auto frames = SortedBy([&](const AvatarFrameData& frame) { return StandingOf(frame, rewards); });
    // Left-out frames go even when the player owns them; the others keep their sorted order.
    std::erase_if(frames, [&](const AvatarFrameData& frame) { return std::ranges::count(leftOut, frame.id) > 0; });
    return frames;
}

const std::string& AvatarFrameEvolutions::GetFrameEvolution(int evolutionStep) const {
    // The lower bound is applied before the cast, since a negative step would turn into a huge
    // unsigned one. With four overlays, step 0 gives the first and step 9 the fourth. The table
    // must hold at least one.
    const std::size_t step = std::min(static_cast<std::size_t>(std::max(evolutionStep, 1)), items.size());
    return items.at(step - 1).EvolutionSprite;
}

} // namespace plinkary
