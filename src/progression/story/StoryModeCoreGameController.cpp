/*
 * Runs a story round on top of the ordinary round controller and restores a level left half-way.
 * Valid answers go into CurrentLevelAnswers of the shared story record; at round setup that list
 * is emptied and its answers are submitted again through the same path. _isReplaying tells the two
 * cases apart, and listeners are signalled in both.
 */
#include "progression/story/StoryModeCoreGameController.h"

#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "progression/story/StoryModeCoreGameUI.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/story/UserStoryModeModel.h"
#include "round/categories/CategoryDB.h"

namespace plinkary {

void StoryModeCoreGameController::PrepareData() {
    LoadMatch(MemCached::Get<MatchPtr>(StoryModeKey::StoryMatch));
    // Needs the match loaded first, because the category id comes from the round data.
    category = categoryDb->GetCategoryById(GetRoundData()->categoryId);
}

void StoryModeCoreGameController::RunGame() {
    PrepareData();
    ShowRoundScreen("Game.StoryModeCoreGameUI");
}

StoryModeCoreGameUI* StoryModeCoreGameController::StoryScreen() const {
    return CoreGameUi<StoryModeCoreGameUI>();
}

void StoryModeCoreGameController::SubmitAnswer(const std::string& rawInput, bool, Seconds, bool) {
    CoreGameController::SubmitAnswer(rawInput, false, noTiming, false);
}

void StoryModeCoreGameController::OnSubmitValidAnswer(const AnswerViewModel& answer, const std::string& rawAnswer,
                                                      Seconds time) {
    // A replayed answer skips the base handling but is still appended below, which is what refills
    // the emptied list.
    if (!_isReplaying) {
        CoreGameController::OnSubmitValidAnswer(answer, rawAnswer, time);
    }
    const auto model = _gameData->GetProfileData<UserStoryModeModel>();
    model->CurrentLevelAnswers.push_back(rawAnswer);
    if (!_isReplaying) {
        model->Save();
    }
    OnSubmitValidAnswerCompleted.Emit();
}

void StoryModeCoreGameController::RequestExtraAnswer(Seconds timeElapsed) {
    if (!_storyModeSystem->IsCurrentStoryModeLevelCompleted()) {
        CoreGameController::RequestExtraAnswer(timeElapsed);
    }
}

void StoryModeCoreGameController::NoMoreAnswer(bool) {}

void StoryModeCoreGameController::OnRoundSetupComplete(const RoundData& roundData) {
    CoreGameController::OnRoundSetupComplete(roundData);
    if (HasEnded()) {
        return;
    }
    StoryModeCoreGameUI* const screen = StoryScreen();
    const auto model = _gameData->GetProfileData<UserStoryModeModel>();
    if (model->CurrentLevelAnswers.empty()) {
        return;
    }
    // Rebuilt in memory and saved once at the end, so that nothing is lost if the replay is cut short.
    const std::vector<std::string> saved = std::exchange(model->CurrentLevelAnswers, {});
    if (screen) {
        screen->SetSubmitSound(false);
    }
    _isReplaying = true;
    // Only answers accepted as valid reach OnSubmitValidAnswer and return to the list; two saved
    // answers that are both accepted rebuild it in the same order.
    for (const std::string& answer : saved) {
        SubmitAnswer(answer, false, noTiming, false);
    }
    // Cleared only after the loop, so that the next answer the player gives is again handled by
    // the base class and saved at once.
    _isReplaying = false;
    if (screen) {
        screen->SetSubmitSound(true);
    }
    _gameData->GetProfileData<UserStoryModeModel>()->Save();
}

} // namespace plinkary
