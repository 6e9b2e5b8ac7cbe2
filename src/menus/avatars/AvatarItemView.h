#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/avatars/AvatarBadges.h"
#include "ui/avatars/AvatarFrameEvolutionBehavior.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/AvatarImages.h"

namespace plinkary {

class BrainCloudSystem;
class IInventory;
class LocalizationSystem;

/// A cell of a picker: one item, which a tap equips if the player owns it.
class AvatarItemView : public Component {
protected:
    enum class Ownership { Owned, Reward, RankLocked };

    /// Names the cell, and ties its selection and its tap to the table.
    template <class Table, class Data>
    void Represent(const Data& data);
    Ownership OwnershipOf(const AvatarItemData& data) const;
    void ShowAsUnavailable();
    /// The lock names the rank that gives the item, if one does.
    void SetupLockIcon(const std::string& itemId);

    Inject<PVGameDatabase> _database{this};
    Child<Image> _picture{this, "picture"};
    Child<Image> _selectionOutLine{this, "selection"};

private:
    void SetSelected(bool selected, bool initial);

    Inject<IInventory> _inventory{this};
    Inject<LocalizationSystem> _localizationSystem{this};
    Inject<BrainCloudSystem> _bcSystem{this};
    Child<Button> _button{this, "."};
    Child<Label> _name{this, "itemName"};
    Child<Label> _lock{this, "lock"};
    Tween _selectionFade;
};

class AvatarImageItemView final : public AvatarItemView {
public:
    void SetData(const AvatarImageData& data);
};

class AvatarFrameItemView final : public AvatarItemView {
public:
    void SetData(const AvatarFrameData& data);

private:
    Child<Image> _outline{this, "outline"};
    Child<AvatarFrameEvolutionBehavior> _evolutionBehavior{this, "evolution"};
};

class AvatarBadgeItemView final : public AvatarItemView {
public:
    void SetData(const AvatarBadgeData& data);
};

} // namespace plinkary
