/*
 * Runs a time trial's round on the base controller. While IsAnimating is set no answer reaches
 * that controller, and a repeat is looked up in the model's chain.
 */
#include "progression/timetrial/TimeTrialModeCoreGameController.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"

#include <algorithm>

namespace plinkary {

void TimeTrialModeCoreGameController::RunGame() {
    PrepareData();
    _gameEvent->Track(GameEvent::BGM::GameEnter);
    ShowRoundScreen("Game.TimeTrialModeCoreGameUI");
}

void TimeTrialModeCoreGameController::SubmitAnswer(const std::string& rawInput, bool isExtraAnswer, Seconds time,
                                                   bool autoplay) {
    if (!IsAnimating) {
        CoreGameController::SubmitAnswer(rawInput, isExtraAnswer, time, autoplay);
    }
}

bool TimeTrialModeCoreGameController::CheckDuplicateAnswer(const AnswerViewModel& answer) const {
    if (TimeTrialModel_.categories.empty()) {
        return false;
    }
    const std::string& current = TimeTrialModel_.CurrentCategory().Id();
    return std::ranges::any_of(TimeTrialModel_.categories, [&](const TimeTrialCategoryModel& entry) {
        // Ids are compared, not places in the chain: a word accepted at place 0 is a duplicate at
        // place 5 if both hold the same category, and new under another id.
        return entry.finish == FinishCategory::Correct && entry.Id() == current &&
               entry.answer.stripped == answer.stripped;
    });
}

} // namespace plinkary
