#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "progression/timetrial/TimeTrialModel.h"

namespace plinkary {

/// One row of the time trial's ladder: the category's number and name, its time strip and the marks of its outcome.
class TimeTrialCategoryView final : public Component {
public:
    void Setup(const TimeTrialCategoryModel& model);
    void Setup(int number, const std::string& topic);
    int Idx() const { return _index; }
    FinishCategory Finish() const { return _finish; }

    void SetHeight(float height);
    float Height() const;
    /// 0 folds the row's content away, 1 shows it whole.
    void SetAnimScale(float scaleY);
    void SetAlphaText(float alpha);
    Tween FadeText(float alpha, Seconds duration);
    /// How far the row stands above the playing one, which picks its colours. The background fades to its new colour
    /// unless `force` sets it at once.
    void SetShade(int distance, bool force);
    void SetTimeStrip(bool enabled);
    void SetTimeLeft(float share);

    Routine Incorrect();
    Routine DuplicateAnswer();
    Routine PlayFinish();
    Routine Exit();

    Seconds timeFadeText = 0.2s;

private:
    Routine Flash(const char* marker);
    void HideMarkers();

    Child<Label> txtTopic{this, "txtTopic"};
    Child<Label> txtNumber{this, "txtNumber"};

    int _index = -1;
    FinishCategory _finish = FinishCategory::None;
    /// Changes to the model after `Setup` reach the row through `Finish`, which the ladder updates.
    friend class TimeTrialAnswerView;
};

} // namespace plinkary
