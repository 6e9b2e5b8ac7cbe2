#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "round/screen/CoreGameUI.h"

namespace plinkary {

class StoryModeCoreGameController;
class StoryModeSystem;

/// The round screen of a story level: no clock, a bar of the answers found against those required, the extra answer
/// as the only power-up, and it leaves as soon as the level is complete.
class StoryModeCoreGameUI final : public CoreGameUI {
public:
    /// The parameter is a `Handle<CoreGameController>` of a story round; any other round is ended at once.
    void OnShow(const Param& param) override;
    /// Ends the round at once, with nothing to run down.
    void OnBack() override;
    void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) override;
    bool TimeUp() const override { return false; }

    void UpdateAnswerProgress();
    void SetSubmitSound(bool shouldEnable) { _enableSubmitSound = shouldEnable; }

protected:
    void OnShowAnimationComplete() override;

private:
    void OnSubmitValidAnswerCompleted() { UpdateAnswerProgress(); }
    void DisableViewFunctionalities();
    void ShowProgressText() const;

    Inject<StoryModeSystem> _storyModeSystem{this};
    Child<Label> answerProgressTxt{this, "answerProgress"};
    Child<ProgressBar> answerProgressFill{this, "answerProgressFill"};

    Handle<StoryModeCoreGameController> _storyController;
    Tween _progressTween;
    float _oldAnswerProgressPercent = 0;
    int _totalAnswerRequired = 0;
    bool _isLeaving = false;
};

} // namespace plinkary
