#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/offers/OneTimeOfferConfig.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

struct GameItem;
class IInventory;
class LocalizationSystem;
class OneTimeOfferSystem;
class PurchaseManager;
class PVGameDatabase;

/// A picture shown for an item in place of its own.
struct ItemSpriteOverride {
    std::string id;
    std::string sprite;
};

/// A name shown, as it stands, for an item by id, or for any item with a tag.
struct ItemNameOverride {
    std::string tagId;
    std::string id;
    std::string name;
};

/// One item of the offer's bundle.
class OneTimeOfferItemView final : public Component {
public:
    void SetupView(const OneTimeOfferItemData& data, const GameItem& item,
                   const std::vector<ItemSpriteOverride>& spriteOverrides,
                   const std::vector<ItemNameOverride>& nameOverrides);

private:
    Child<Label> _quantity{this, "quantity"};
    Child<Label> _name{this, "name"};
    Child<Image> _image{this, "image"};
    Inject<LocalizationSystem> _localization{this};
};

/// The offer of the player's play day: a bundle for a price, or a gift. Buying or taking it grants the bundle once;
/// closing a paid offer lets it come back later.
class OneTimeOfferDialog final : public BaseScreen {
public:
    void OnShow(const Param& param) override;
    void OnPush(const Param& param) override { OnShow(param); }
    void OnBack() override { OnClose(); }

    void OnBuy();
    void OnClose();

    std::vector<ItemSpriteOverride> spriteOverrides;
    std::vector<ItemNameOverride> nameOverrides;

private:
    void Awake() override;
    void SetupAsOneOfferItem(const std::vector<OneTimeOfferItemData>& items);
    void OnPurchaseEnded(bool granted);

    Inject<OneTimeOfferSystem> _system{this};
    Inject<PurchaseManager> _purchaseManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<IInventory> _inventory{this};

    Child<Label> _title{this, "title"};
    Child<Label> _discount{this, "discount"};
    Child<Node> _discountBadge{this, "discountBadge"};
    Child<Label> _info{this, "info"};
    Child<Button> _buy{this, "buy"};
    Child<Button> _close{this, "close"};
    Child<Node> _plus{this, "plus"};
    ChildList<OneTimeOfferItemView> _itemViews{this, "offerItem"};

    std::optional<OneTimeOfferItemConfig> _offer;
    bool _closing = false;
};

} // namespace plinkary
