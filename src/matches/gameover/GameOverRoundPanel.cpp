/*
 * Fills in one round's line and starts its animations.
 */
#include "matches/gameover/GameOverRoundPanel.h"

#include "TranslationKeys/GameOver.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/json/Json.h"

namespace plinkary {

void GameOverRoundPanel::Setup(int roundIndex, std::string_view roundName, int leftScore, int rightScore) {
    // The index counts from 0 but is shown from 1, so 2 reads as round 3.
    _roundIndex->SetText(_loc->GetString(TranslationKeys::GameOver::round_results, roundIndex + 1));
    _roundName->SetText(roundName);
    _leftScore->SetText(std::to_string(leftScore));
    _rightScore->SetText(std::to_string(rightScore));
    // A tie sets both flags: 5 to 5 marks both sides as winners.
    GetNode().Set("leftWon", leftScore >= rightScore);
    GetNode().Set("rightWon", rightScore >= leftScore);
}

void GameOverRoundPanel::Play(std::string_view trigger, float speed) {
    _animator->SetSpeed(speed);
    _animator->SetTrigger(trigger);
}

} // namespace plinkary
