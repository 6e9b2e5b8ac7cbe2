/*
 * Shows the followed topics in a scroll, filled up with others when there are too few, and opens
 * the screen that manages them. The items are a snapshot, built at the start and again when that
 * screen has finished leaving, so changes made there appear on return.
 */
#include "menus/topics/FollowedTopicsView.h"

#include "core/config/PVGameDatabase.h"
#include "foundation/json/Json.h"
#include "round/categories/CategoryDB.h"
#include "round/topics/CategoriesSystem.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class FollowedCategoriesScreen;

void FollowedTopicView::Setup(const FollowedTopicItem& item) {
    Log::Info("Reload item {0} - Item {1} | Follow {2} | Unlock {3}", GetNode().Get<int>("index"), item.id,
              item.followed, item.unlocked);
    // The topic may be null for an id the database does not know; the cell then shows neither
    // picture nor text.
    GetNode().Set("picture", item.topic ? item.topic->icon : std::string());
    GetNode().Set("text", item.topic ? item.topic->Name() : std::string());
    // Locked is tested first, so it wins even over a followed topic.
    GetNode().Set("look", !item.unlocked ? "locked" : item.followed ? "followed" : "unfollowed");
}

void FollowedTopicsView::Awake() {
    _manage->onClick.Connect(this, &FollowedTopicsView::OpenManageTopic);
}

void FollowedTopicsView::Start() {
    _uiManager->onTransitionExit.Finish.Connect(this, &FollowedTopicsView::OnUiEnter);
    Setup();
    _animator->SetTrigger("enter");
}

void FollowedTopicsView::OnUiEnter(const std::shared_ptr<UIBuilder>& builder, BaseUI*) {
    if (builder && builder->IsType<FollowedCategoriesScreen>()) {
        Setup();
    }
}

void FollowedTopicsView::Setup() {
    _items = GenerateItems();
    _infinityScroll->SetRows<FollowedTopicView>(_items.size(), {this, [this](FollowedTopicView& cell, int index) {
                                                                    // The index is set before `Setup`, which reads it
                                                                    // for the log.
                                                                    cell.GetNode().Set("index", index);
                                                                    cell.Setup(GetItem(index));
                                                                }});
}

std::vector<FollowedTopicItem> FollowedTopicsView::GenerateItems() const {
    std::vector<std::string> ids = _categories->GetTopicsFollowed();
    // The filler covers just the shortfall: for a minimum of 5 and 2 followed topics, up to 3 more
    // are asked for.
    if (std::ssize(ids) < MIN_TOPICS_DISPLAY) {
        std::ranges::copy(GetTopicsUnAvailable(MIN_TOPICS_DISPLAY - static_cast<int>(ids.size())),
                          std::back_inserter(ids));
    }
    std::vector<FollowedTopicItem> items;
    // Reversing puts the filler first. Followed A and B with filler C come out as C, B, A.
    for (const std::string& id : ids | std::views::reverse) {
        items.push_back(CreateItem(id));
    }
    return items;
}

std::vector<std::string> FollowedTopicsView::GetTopicsUnAvailable(int number) const {
    std::vector<std::string> ids = _categories->GetTopicsUnFollowed();
    std::ranges::copy(_categories->GetTopicsLocked(), std::back_inserter(ids));
    // A negative number is raised to 0 before it becomes unsigned, and the smaller size wins, so
    // the list is cut but never padded with empty ids. Unfollowed topics stand before locked ones
    // and are kept first.
    ids.resize(std::min<std::size_t>(ids.size(), std::max(number, 0)));
    return ids;
}

FollowedTopicItem FollowedTopicsView::CreateItem(const std::string& topicId) const {
    return {.id = topicId,
            .topic = _pvGameDatabase->Get<CategoryDB>()->GetTopic(topicId),
            .followed = _categories->IsTopicFollowed(topicId),
            .unlocked = _categories->IsTopicUnlocked(topicId)};
}

void FollowedTopicsView::OpenManageTopic() {
    _uiManager->PushScreen<FollowedCategoriesScreen>();
}

} // namespace plinkary
