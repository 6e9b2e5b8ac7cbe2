/*
 * Declares the screen where topics are followed and unlocked. The list shows `_topicModels` by
 * index, and the two topic handlers are the callbacks that those models carry back from the rows.
 */
#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "menus/topics/TopicItemView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class CategoriesSystem;
class PVGameDatabase;

/// Every topic: follow one, drop one, or buy a locked one. The order is fixed for the visit.
class FollowedCategoriesScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

    // Either id may be empty, meaning that no topic was followed or none was dropped.
    void OnTopicFollowChanged(const std::string& followedTopic, const std::string& unFollowedTopic);
    void OnTopicUnlockChanged(const std::string& unlockedTopic);
    void OnHelpClicked();
    void OnHelpHideClicked();

private:
    void Awake() override;
    void SortTopicItemModel();
    void UpdateTopicCount();
    void RefreshRows();

    Inject<PVGameDatabase> _database{this};
    Inject<CategoriesSystem> _categoriesManager{this};
    Child<RecyclingList> _scrollView{this, "topics"};
    Child<Label> _lblTopicCount{this, "topicCount"};
    Child<Button> _back{this, "back"};
    Child<Button> _help{this, "help"};
    Child<Button> _helpClose{this, "closeHelp"};
    Child<Animator> _bodyAnimator{this, "bodyAnimator"};
    Child<Animator> _panelHelp{this, "helpAnimator"};

    // Rows are bound by index, so reordering or resizing this needs the list to be set again.
    std::vector<TopicItemModel> _topicModels;
    // True from the start of the enter transition to the start of the exit; `OnBack` closes the
    // screen only in between.
    bool _isPresenting = false;
};

} // namespace plinkary
