#pragma once

#include "progression/timetrial/TimeTrialModel.h"
#include "round/controller/CoreGameController.h"

namespace plinkary {

/// A time trial: one round through a chain of categories against a shrinking clock. Each valid answer counts one
/// point and finishes its category; nothing reaches the challenge events, and no turn is submitted.
class TimeTrialModeCoreGameController final : public CoreGameController {
public:
    void RunGame() override;
    /// Dropped while the screen moves on to the next category.
    void SubmitAnswer(const std::string& rawInput, bool isExtraAnswer, Seconds time, bool autoplay) override;
    /// Only an answer that finished an earlier entry of the same category counts again.
    bool CheckDuplicateAnswer(const AnswerViewModel& answer) const override;

    /// Set by the mode's screen handler while it finishes a category and moves to the next.
    bool IsAnimating = false;
    TimeTrialModel TimeTrialModel_;

protected:
    bool NeedsScoringMode() const override { return false; }
    void OnSubmitValidAnswer(const AnswerViewModel&, const std::string&, Seconds) override {}
    /// The screen handler finishes the category instead.
    void NoMoreAnswer(bool) override {}
};

} // namespace plinkary
