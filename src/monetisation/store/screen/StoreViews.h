#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "monetisation/store/catalogue/StoreRecords.h"

namespace plinkary {

class IInventory;
class LocalizationSystem;
class PVGameDatabase;
class PurchaseManager;

/// One tag on a card: a picture and a word.
class StoreTagView final : public Component {
public:
    /// Hidden without a tag, or for one that lacks its picture or its name.
    void Setup(const Store::Tag* tag, const LocalizationSystem* localization);

private:
    Child<Image> _image{this, "image"};
    Child<Label> _tagName{this, "tagName"};
};

/// One card: what an item grants, for how much, and the button that buys it.
class StoreItemView final : public Component {
public:
    static constexpr std::size_t maxTags = 3;

    void Setup(std::shared_ptr<Store::Item> item);
    void Refresh() { Setup(data); }
    void SetupTags(const std::vector<std::string>& tags);
    void SetupReward(const std::shared_ptr<ExchangeInfo>& old, const std::shared_ptr<ExchangeInfo>& reward);
    void SetupPrice(const std::shared_ptr<Product>& old, const std::shared_ptr<Product>& price);
    void SetupPurchaseType(const Store::Item& item);

    void PrepareAnim();
    RoutineHandle PlayShowAnim(Seconds delay, Seconds duration);
    RoutineHandle PlayHideAnim(Seconds delay, Seconds duration);

    std::shared_ptr<Store::Item> data;
    Callback<StoreItemView&> onClick;

private:
    void Awake() override;
    Routine ShowAnim(Seconds delay, Seconds duration);
    Routine HideAnim(Seconds delay, Seconds duration);
    std::vector<Node*> Popping() const;
    std::vector<Node*> Fading() const;

    Inject<LocalizationSystem> _localization{this};
    Inject<IInventory> _inventory{this};
    Inject<PurchaseManager> _purchaseManager{this};
    Inject<PVGameDatabase> _database{this};

    Child<Image> _icon{this, "icon"};
    /// Made once the card first has a tag.
    std::vector<Handle<StoreTagView>> _tagViews;
    Child<Label> _title{this, "title"};
    Child<Label> _oldTitle{this, "oldTitle"};
    Child<Node> _oldTitleGroup{this, "oldTitleGroup"};
    Child<Node> _strikeThrough{this, "strikeThrough"};
    Child<Label> _currentPrice{this, "currentPrice"};
    Child<Label> _oldPrice{this, "oldPrice"};
    Child<Node> _oldPriceGroup{this, "oldPriceGroup"};
    Child<Button> _buttonBuy{this, "buttonBuy"};
    RoutineHandle _anim;
};

/// The head of a section: its title and icon.
class StoreSectionHeader final : public Component {
public:
    void Setup(const Store::Section& section, const LocalizationSystem* localization);

    void PrepareAnim();
    RoutineHandle PlayShowAnim(Seconds delay, Seconds duration);
    RoutineHandle PlayHideAnim(Seconds delay, Seconds duration);

private:
    Routine ShowAnim(Seconds delay, Seconds duration);
    Routine HideAnim(Seconds delay, Seconds duration);

    Child<Label> _title{this, "sectionTitle"};
    Child<Image> _icon{this, "sectionIcon"};
    Child<Node> _headerOverlay{this, "headerOverlay"};
    Child<Node> _titleGroup{this, "titleGroup"};
};

/// A group of cards under one header.
class StoreSection final : public Component {
public:
    static constexpr Seconds delayBetweenItemAnim = 0.1s;

    /// How long the section takes to open with that many cards.
    static Seconds OpenDuration(std::size_t cards);

    void Setup(std::shared_ptr<Store::Section> section, const LocalizationSystem* localization);
    void Refresh(const LocalizationSystem* localization);
    void AddItem(StoreItemView& card);

    void PrepareAnim();
    RoutineHandle PlayShowAnim(Seconds delay);
    RoutineHandle PlayHideAnim(Seconds delay);

    const std::vector<Handle<StoreItemView>>& Items() const { return _items; }

private:
    Routine ShowAnim(Seconds delay);
    Routine HideAnim(Seconds delay);

    Child<StoreSectionHeader> _header{this, "header"};
    Child<Node> _cards{this, "cards"};
    Child<Node> _footer{this, "footer"};
    std::vector<Handle<StoreItemView>> _items;
    std::shared_ptr<Store::Section> _section;
    RoutineHandle _anim;
};

} // namespace plinkary
