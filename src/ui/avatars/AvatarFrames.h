#pragma once

#include "ui/avatars/AvatarCatalogue.h"

namespace plinkary {

struct AvatarFrameData final : AvatarItemData {
    PV_RECORD(AvatarFrameData, (AvatarItemData), SelectionOutLine, OutLine, Frame)

    std::string SelectionOutLine;
    /// Drawn inside the frame in the picker.
    std::string OutLine;
    std::string Frame;
};

/// The frames that an avatar can have. A frame's inventory quantity is its evolution step.
class AvatarFrames final : public AvatarCatalogue<AvatarFrameData, &Profile::AvatarFrameId> {
public:
    PV_RECORD(AvatarFrames, (AvatarTable), items)

    /// The one frame that never evolves.
    static constexpr std::string_view White = DefaultAvatar::Frame;

    static bool IsFrameId(std::string_view id) { return id.starts_with("AvatarFrame"); }
    /// Each repeat raises the frame's evolution step.
    static void Unlock(const std::string& id);
    /// The local player's step of that frame; at least 1.
    static int EvolutionStepOf(const std::string& frameId);
    static void SetFrameEvolutionStep(Profile& profile, const AvatarFrameData& frameData);

    const AvatarFrameData& MyFrame() const { return GetCurrent(MyProfile()); }
    const AvatarFrameData& GetFrame(std::string_view frameId) const { return GetOrFirst(frameId); }
    bool IsEvolableFrameId(std::string_view id) const { return id != White && GetFrame(id).id == id; }
    /// The picker's order: owned, then to be won, then the rest. The frames of `leftOut` are in no group.
    std::vector<AvatarFrameData> GetAvailable(const RewardsConfig& rewards,
                                              const std::vector<std::string>& leftOut) const;

private:
    void OnEquip(Profile& profile, const AvatarFrameData& data) const override { SetFrameEvolutionStep(profile, data); }
};

struct AvatarFrameEvolutionData final : BaseRecord {
    PV_RECORD(AvatarFrameEvolutionData, (BaseRecord), EvolutionSprite)

    std::string EvolutionSprite;
};

/// The overlays that mark a frame's evolution, from step 1 on.
struct AvatarFrameEvolutions final : BaseDataTable {
    PV_RECORD(AvatarFrameEvolutions, (BaseDataTable), items)

    /// The last overlay serves all higher steps.
    const std::string& GetFrameEvolution(int evolutionStep) const;

    std::vector<AvatarFrameEvolutionData> items;
};

} // namespace plinkary
