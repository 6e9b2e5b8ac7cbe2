/*
 * Keeps the word-list tool's labels in step with the round: a letter, the number of valid answers
 * and their summed score. The two counts are worked out afresh from the controller's answers on
 * each update, so no running total can drift.
 */
#include "round/screen/modes/DebugWordToolUIHandler.h"

#include "round/controller/CoreGameController.h"
#include "round/screen/CoreGameUI.h"

namespace plinkary {

void DebugWordToolUIHandler::RegisterHandler(DebugWordToolHandler& handler) {
    handler.OnInitialize.Connect(this, &DebugWordToolUIHandler::OnInitialize);
    // The handlers after this one may still change the answer's score.
    handler.OnUpdateScoreForAnswer.Connect(this, [this] { After(0s, [this] { OnUpdateScoreForAnswer(); }); });
}

void DebugWordToolUIHandler::UpdateBonusLetter(std::string letter, const MatchData& match) {
    const auto mode = match.gameModeData.Find<FreeStyleLetterRoundWordListMode>();
    // The mode's letter steps in only when the caller has none and the mode is enabled.
    if (letter.empty() && mode && mode->enabled) {
        letter = mode->letter;
    }
    _bonusLetter->SetText(letter);
    _bonusLetter->SetActive(!letter.empty());
}

void DebugWordToolUIHandler::ResetScoreAndAnswer() {
    _correctAnswer->SetText("0");
    _totalScore->SetText("0");
}

void DebugWordToolUIHandler::OnInitialize() {
    const bool isVerifying = _coreGameUI->Controller().isWordListVerifyFlow;
    _correctAnswer->SetActive(isVerifying);
    _totalScore->SetActive(isVerifying);
}

// The total takes in the score of invalid answers too: a valid 10, an invalid 0 and a valid 5 give
// 2 and 15.
void DebugWordToolUIHandler::OnUpdateScoreForAnswer() {
    int valid = 0;
    int total = 0;
    for (const AnswerViewModel& answer : _coreGameUI->Controller().AnswerViewModels()) {
        valid += answer.isValidAnswer() ? 1 : 0;
        total += answer.score;
    }
    _correctAnswer->SetText(std::to_string(valid));
    _totalScore->SetText(std::to_string(total));
}

} // namespace plinkary
