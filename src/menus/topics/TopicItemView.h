#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "round/categories/Topic.h"

namespace plinkary {

class CategoriesSystem;
class GameEventManager;
class IInventory;
class LocalizationSystem;
class UIManager;

struct TopicItemModel {
    std::string cellIdentifier = "TopicItemView";
    TopicPtr topic;
    /// The topic followed and the topic dropped; either may be empty.
    Callback<const std::string&, const std::string&> onFollowChanged;
    Callback<const std::string&> onUnlockChanged;
};

/// One topic on the list: its name, how far the player has got, and following it or buying it.
class TopicItemView final : public Component {
public:
    void Initialize(const TopicItemModel& model);
    void OnUnlockClick();
    void OnFollowActionClicked();

private:
    void Awake() override;
    void Unlock();
    bool CanBuy() const;

    Inject<CategoriesSystem> _categoriesSystem{this};
    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<GameEventManager> _gameEvent{this};
    Child<Button> _btnPurchase{this, "buyTopic"};
    Child<Button> _btnFollow{this, "followTopic"};

    TopicItemModel _model;
};

} // namespace plinkary
