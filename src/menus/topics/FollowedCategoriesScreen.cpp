/*
 * Fills a recycling list with one model per active topic and keeps the rows and the followed count
 * in line with `CategoriesSystem`. `OnSetup` builds and sorts the models; afterwards the rows
 * report follows and unlocks through the callbacks stored in each model. Entering and leaving play
 * an animation, guarded by one flag.
 */
#include "menus/topics/FollowedCategoriesScreen.h"

#include "core/config/PVGameDatabase.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "round/topics/CategoriesSystem.h"
#include "round/topics/FollowedCategoryConfig.h"

namespace plinkary {

void FollowedCategoriesScreen::Awake() {
    _back->onClick.Connect(this, &FollowedCategoriesScreen::OnBack);
    _help->onClick.Connect(this, &FollowedCategoriesScreen::OnHelpClicked);
    _helpClose->onClick.Connect(this, &FollowedCategoriesScreen::OnHelpHideClicked);
}

void FollowedCategoriesScreen::OnSetup(const Param&) {
    // Without this, a second setup would list each topic twice.
    _topicModels.clear();
    for (const TopicPtr& topic : _database->Get<CategoryDB>()->GetActivedTopic()) {
        _topicModels.push_back({.topic = topic,
                                .onFollowChanged = {this, &FollowedCategoriesScreen::OnTopicFollowChanged},
                                .onUnlockChanged = {this, &FollowedCategoriesScreen::OnTopicUnlockChanged}});
    }
    // Sorting comes before the rows are set, because a row finds its model by index.
    SortTopicItemModel();
    _scrollView->SetRows<TopicItemView>(
        _topicModels.size(), {this, [this](TopicItemView& row, int index) { row.Initialize(_topicModels.at(index)); }});
}

void FollowedCategoriesScreen::SortTopicItemModel() {
    std::ranges::stable_sort(_topicModels, [](const TopicItemModel& a, const TopicItemModel& b) {
        return CompareCollated(a.topic->Name(), b.topic->Name()) < 0;
    });
    // The partition is stable, so both groups stay in name order. Locked Art with unlocked Zoo and
    // Bees becomes Art, Bees, Zoo by name, then Bees, Zoo, Art.
    std::ranges::stable_partition(_topicModels, [this](const TopicItemModel& model) {
        return _categoriesManager->IsTopicUnlocked(model.topic->id);
    });
    UpdateTopicCount();
}

void FollowedCategoriesScreen::UpdateTopicCount() {
    const auto followed = std::ranges::count_if(_topicModels, [this](const TopicItemModel& model) {
        return _categoriesManager->IsTopicFollowed(model.topic->id);
    });
    _lblTopicCount->SetText(
        fmt::format("Followed {}/{}", followed, _database->Get<FollowedCategoryConfig>()->maxFollowedCategory));
}

void FollowedCategoriesScreen::RefreshRows() {
    _scrollView->RefreshActiveCells();
}

void FollowedCategoriesScreen::OnTopicFollowChanged(const std::string& followedTopic,
                                                    const std::string& unFollowedTopic) {
    UpdateTopicCount();
    // With both ids empty no topic changed, and the count alone is rewritten.
    if (!followedTopic.empty() || !unFollowedTopic.empty()) {
        RefreshRows();
    }
}

void FollowedCategoriesScreen::OnTopicUnlockChanged(const std::string& unlockedTopic) {
    UpdateTopicCount();
    RefreshRows();
    // An unlocked topic is followed straight away. The result can also name a topic that was
    // dropped for it, so both ids are passed on. The models are not sorted again, and the row
    // keeps its place.
    const auto change = _categoriesManager->FollowTopic(unlockedTopic, true);
    OnTopicFollowChanged(change.followed, change.unfollowed);
}

Routine FollowedCategoriesScreen::TransitionEnter(Param) {
    if (_isPresenting) {
        co_return;
    }
    // Set before the wait, so a second enter during the 0.4 seconds returns at once.
    _isPresenting = true;
    _bodyAnimator->SetTrigger("show");
    co_await WaitForSeconds(0.4s);
}

Routine FollowedCategoriesScreen::TransitionExit(Param) {
    if (!_isPresenting) {
        co_return;
    }
    _isPresenting = false;
    _bodyAnimator->SetTrigger("hide");
    co_await WaitForSeconds(0.4s);
}

void FollowedCategoriesScreen::OnBack() {
    // The flag falls as soon as the exit starts, so pressing back during the hide animation does
    // not close twice.
    if (_isPresenting) {
        Close();
    } else {
        Log::Error("isPresenting = false, can not Back");
    }
}

void FollowedCategoriesScreen::OnHelpClicked() {
    // The panel is shown before its animation starts; on hiding, the order is reversed and the
    // node waits half a second for the animation.
    GetNode().Set("helpShown", true);
    _panelHelp->SetTrigger("show");
}

void FollowedCategoriesScreen::OnHelpHideClicked() {
    StartCoroutine([this]() -> Routine {
        _panelHelp->SetTrigger("hide");
        co_await WaitForSeconds(0.5s);
        GetNode().Set("helpShown", false);
    });
}

} // namespace plinkary
