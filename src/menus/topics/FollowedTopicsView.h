#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecyclingList.h"
#include "round/categories/Topic.h"

namespace plinkary {

class BaseUI;
class CategoriesSystem;
class PVGameDatabase;
class UIManager;
class UIBuilder;

struct FollowedTopicItem {
    std::string id;
    TopicPtr topic;
    bool followed = false;
    bool unlocked = false;
};

/// One topic of the strip: followed, unfollowed or locked.
class FollowedTopicView final : public Component {
public:
    void Setup(const FollowedTopicItem& item);
};

/// The player's topics at a glance, padded with others up to six, and the way to change them.
class FollowedTopicsView final : public Component {
public:
    static constexpr int MIN_TOPICS_DISPLAY = 6;

    void Setup();
    /// In the order shown: the followed topics, then the unfollowed ones, then the locked ones, all reversed.
    std::vector<FollowedTopicItem> GenerateItems() const;
    /// Unfollowed before locked, each by name.
    std::vector<std::string> GetTopicsUnAvailable(int number) const;
    FollowedTopicItem CreateItem(const std::string& topicId) const;
    const FollowedTopicItem& GetItem(int index) const { return _items.at(index); }
    void OpenManageTopic();

private:
    void Awake() override;
    void Start() override;
    void OnUiEnter(const std::shared_ptr<UIBuilder>& builder, BaseUI* ui);

    Inject<PVGameDatabase> _pvGameDatabase{this};
    Inject<UIManager> _uiManager{this};
    Inject<CategoriesSystem> _categories{this};
    Child<RecyclingList> _infinityScroll{this, "topicStrip"};
    Child<Button> _manage{this, "manageTopics"};
    Child<Animator> _animator{this, "animator"};

    std::vector<FollowedTopicItem> _items;
};

} // namespace plinkary
