#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "progression/timetrial/TimeTrialModel.h"

#include <deque>

namespace plinkary {

class TimeTrialCategoryView;

/// The ladder of a time trial's categories over a fixed set of recycled rows: the playing category is the tall row at
/// the bottom, the prepared ones wait above it, darker with distance, and a finished one folds away as the next grows.
class TimeTrialAnswerView final : public Component {
public:
    void Setup(TimeTrialModel& model);
    Routine AnimEnter();
    Routine AnimExit();
    void UpdateTime(float percent);
    void Incorrect(int idx);
    void OnDuplicatedAnswer(const AnswerViewModel& answer);
    /// Queued: finishes never overlap.
    void FinishCategory(int categoryIdx);
    bool RunningFinishCategory() const { return !queueFinishCategory.empty(); }

    int numberDisplay = 10;
    Seconds timePlayingExit = 0.4s;
    Seconds timeNextEnter = 0.15s;
    Seconds timeAnim = 0.15s;

private:
    void Awake() override;

    TimeTrialCategoryView* FindView(int idx) const;
    TimeTrialCategoryView* LastView() const;
    void UpdateOverlay(bool force);
    void SetupCategory(TimeTrialCategoryView& view, const TimeTrialCategoryModel& entry);
    void PlayCategory(TimeTrialCategoryView& view);
    Routine FinishQueueRunner();
    Routine PlayFinish(int index);

    Child<Node> rootView{this, "ladderRows"};

    std::vector<Handle<TimeTrialCategoryView>> _categoryViews;
    TimeTrialModel* _model = nullptr;
    Handle<TimeTrialCategoryView> _playing;
    std::deque<int> queueFinishCategory;
    float minY = 92;
    float maxY = 230;
    int _gradients = 5;
    bool _isQueueRunning = false;
};

} // namespace plinkary
