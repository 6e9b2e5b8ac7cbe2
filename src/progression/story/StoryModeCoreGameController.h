#pragma once

#include "round/controller/CoreGameController.h"

namespace plinkary {

class StoryModeCoreGameUI;
class StoryModeSystem;
class UserStoryModeModel;

/// A story level's round. Its valid answers are kept in the story record, so a level left half-way starts again with
/// them; finding every answer does not end the round, and there is no clock.
class StoryModeCoreGameController final : public CoreGameController {
public:
    void PrepareData() override;
    void RunGame() override;
    /// Story answers carry no time, and an extra answer counts as an ordinary one.
    void SubmitAnswer(const std::string& rawInput, bool isExtraAnswer, Seconds time, bool autoplay) override;
    /// Only while the level is not completed.
    void RequestExtraAnswer(Seconds timeElapsed) override;

    /// A valid answer has been saved into the story record.
    Signal<> OnSubmitValidAnswerCompleted;

protected:
    void OnSubmitValidAnswer(const AnswerViewModel& answer, const std::string& rawAnswer, Seconds time) override;
    void NoMoreAnswer(bool isExtraAnswer) override;
    void OnRoundSetupComplete(const RoundData& roundData) override;

private:
    StoryModeCoreGameUI* StoryScreen() const;

    Inject<StoryModeSystem> _storyModeSystem{this};
    /// While the level's saved answers are played again: they are neither saved one by one nor counted twice.
    bool _isReplaying = false;
};

} // namespace plinkary
