/*
 * Takes a round from the opening of the screen to the first scored answer. DelayStartRound and
 * StartRound lead into the show animation, and the request to the controller goes out before it,
 * or in a bonus round after the intro. OnNewRound then fills the screen and lets the player type
 * ahead, while DelayNewRound waits until the animation is over and any power-up explanation is
 * closed. Only then do the keyboard and the clock start, followed by the answers typed meanwhile.
 * Flags such as _hasStartNewRound and _isShowAnimationPlaying join the two paths, as either may be
 * first.
 */
#include "core/config/PVGameDatabase.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/Profile.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/categories/CategoryDB.h"
#include "round/config/MatchConfig.h"
#include "round/controller/CoreGameController.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/CoreGameUIHandler.h"
#include "round/screen/IPlayerDirectory.h"
#include "round/screen/ITournamentRules.h"
#include "round/screen/RoundQaControls.h"
#include "round/screen/answers/AnswerField.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/clock/RoundTimer.h"
#include "round/screen/dialogs/PowerUpExplainDialog.h"
#include "round/screen/dice/BonusRoundUIHandler.h"
#include "round/tutorial/FTUESystem.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

/// The letter that a bonus round in this category is played to.
std::string BonusLetterOf(const Category& category) {
    // The potential letters win over the category's own letter, and blanks alone count as none.
    // With " sm" the result is "S"; with "  " and the letter "b" it is "B".
    const std::string letters = Trim(category.potentialLetters);
    return ToUpper(Utf16Substring(letters.empty() ? category.letter : letters, 0, 1));
}

CategoryPtr FindRoundCategory(const CoreGameController& controller) {
    return controller.categoryDb->GetCategoryById(controller.GetRoundData()->categoryId);
}

} // namespace

// The count includes the round about to start: with BonusRound() at 3, two completed rounds are
// enough. A template without a bonusIntro, or a category without a letter, rules the intro out.
bool CoreGameUI::OpensWithBonusIntro() const {
    const CategoryPtr category = FindRoundCategory(Controller());
    return !GetNode().Get<std::string>("bonusIntro").empty() && Match().bonusRound > 0 && category &&
           category->hasLetter() && Match().TotalRoundComplete() >= _gameDatabase->Get<MatchConfig>()->BonusRound() - 1;
}

bool CoreGameUI::ArePowerupsAllowed() const {
    return !Match().IsTournamentMatch || (_tournamentRules && _tournamentRules->EnablePowerup());
}

Routine CoreGameUI::DelayStartRound() {
    co_await WaitForSeconds(0.5s);
    // Set before the hooks are asked, so that DelayNewRound also waits while a hook that took over
    // is still busy. OnShowAnimationComplete clears it.
    _isShowAnimationPlaying = true;
    if (!AskHooks(&CoreGameUIHandler::PreStartGame)) {
        StartRound();
    }
}

void CoreGameUI::StartRound() {
    // An ordinary round is requested while the screen is still coming in, so OnNewRound may run
    // during the animation. A bonus round is requested by PlayShowAnim instead, after its intro.
    if (!_isBonusRound) {
        Controller().RequestStartRound();
    }
    StartCoroutine(PlayShowAnim());
}

Routine CoreGameUI::PlayShowAnim() {
    co_await WaitForSeconds(0.5s);
    // Remembers which of the two animations was played, as PlayShowAnswerViewAnim must bring in
    // the answer view later only if it was left out here.
    _isAnswerViewHeldBack = willShowRandomLetterDialog;
    _animator->SetTrigger(_isAnswerViewHeldBack ? "ShowWithoutAnswerView" : "Show");
    co_await WaitForSeconds(1s);

    if (_isBonusRound) {
        const std::string letter = BonusLetterOf(*FindRoundCategory(Controller()));
        const Callback<> showTitle{
            this,
            [this, letter] { _answerField->SetFirstLetter(DebugMode::EnableAutofillFirstLetter() ? letter : ""); }};
        _bonusIntro.Complete();
        if (_bonusRoundUIHandler) {
            co_await _bonusRoundUIHandler->Show(letter, showTitle);
        }
        Controller().RequestStartRound();
    }

    co_await WaitForSeconds(2s);
    _gameEvent->Track(GameEvent::Game::Start_Round, Controller().GetRoundData()->categoryId);
}

// A call during PlayShowAnim's first wait clears the dialog flag in time for the full "Show"
// animation. After that wait, the exchange lets the held-back view come in once, and further calls
// do nothing.
void CoreGameUI::PlayShowAnswerViewAnim() {
    willShowRandomLetterDialog = false;
    if (std::exchange(_isAnswerViewHeldBack, false)) {
        _animator->SetTrigger("ShowAnswerView");
    }
}

void CoreGameUI::ShowRolledDie(std::string_view letter) {
    if (!_diceUI) {
        _diceUI = &Instantiate<Dice>(*_fieldRow, "RolledDie");
        _diceUI->GetNode().SetSiblingIndex(0);
    }
    _diceUI->SetDiceLetter(letter);
}

// When this comes before the round, it only notes the intro as due, and OnNewRound calls it again.
void CoreGameUI::RunTimerShowAnimation() {
    // A bonus round's show animation is over before its round starts; the bar then comes in with the round.
    _isTimerIntroDue = !_hasStartNewRound;
    if (_hasStartNewRound) {
        _timer->PlayIntro();
        OnCountdownTimerShowAnimation.Emit();
    }
}

void CoreGameUI::OnShowAnimationComplete() {
    _isShowAnimationPlaying = false;
    _mayExplainPowerup = ArePowerupsAllowed();
}

void CoreGameUI::OnNewRound(const CategoryPtr& category) {
    // Must be set before RunTimerShowAnimation is called below, which would otherwise just mark
    // the intro as due again.
    _hasStartNewRound = true;
    _powerUpGroup->Set("interactable", true);
    _categoryTitle->SetText(category->PublicName());
    GetNode().Set("categoryIcon",
                  category->icon.empty() ? Controller().categoryDb->defaultCategoryIcon : category->icon);
    _answerList->Clear();

    if (_qaControls) {
        _qaControls->OnNewRound(*category);
    }
    if (_isBonusRound) {
        _answerField->SetFirstLetter(BonusLetterOf(*category));
        ShowRolledDie(BonusLetterOf(*category));
    }
    if (_isTimerIntroDue) {
        RunTimerShowAnimation();
    }
    // The category is known from here, so a player may well start typing before the clock runs.
    _answerField->HoldKeys();
    StartCoroutine(DelayNewRound());
}

Routine CoreGameUI::DelayNewRound() {
    co_await WaitWhile([this] { return _isShowAnimationPlaying; });
    // Only now, so that the explanation never lies over a bonus intro or a letter dialog.
    if (const auto type = std::exchange(_mayExplainPowerup, false) ? FindUnlockedPowerup() : std::nullopt) {
        co_await ShowExplainDialog(*type);
    }
    // The waits above can outlast the round. If the flag was cleared meanwhile, neither the hooks
    // nor the clock may start.
    if (!_hasStartNewRound) {
        co_return;
    }

    // A hook's answer decides only who starts the clock; the keyboard opens and the held answers
    // are submitted either way.
    const bool hookStartsClock = AskHooks(&CoreGameUIHandler::PostStartGame);
    std::vector<std::string> typedAhead = _answerField->TakeHeldAnswers();
    ShowKeyBoard();
    if (!hookStartsClock) {
        StartCountDownTimer();
    }
    co_await SubmitTypedAhead(std::move(typedAhead));
}

Routine CoreGameUI::SubmitTypedAhead(std::vector<std::string> answers) {
    if (answers.empty()) {
        co_return;
    }
    // Once the clock runs, so that they score as the quickest answers rather than as answers given before it.
    co_await WaitUntil([this] { return _timeElapsed > Seconds::zero(); });
    // The player may be in the middle of another answer by now. With "apple" and "pear" held and
    // "pl" in the field, both are submitted in that order and "pl" is put back.
    const std::string typing = _answerField->GetText();
    for (const std::string& answer : answers) {
        OnSubmit(answer);
    }
    _answerField->SetText(typing);
}

// Yields one type at most, with the time bonus first if both are due. An absent opponent or an
// unbound player directory counts as not playing with a friend.
std::optional<PowerUpType> CoreGameUI::FindUnlockedPowerup() const {
    const auto opponent = Match().GetOpponentPlayer();
    const bool isPlayWithFriend = opponent && _players && _players->IsFriend(opponent->id);
    if (isPlayWithFriend || !_ftueSystem->IsFTUEMatch()) {
        return std::nullopt;
    }
    for (const PowerUpType type : {PowerUpType::TimeBonus, PowerUpType::FreeAnswer}) {
        if (_ftueSystem->CheckWillShowUnlockPowerupDialog(type)) {
            return type;
        }
    }
    return std::nullopt;
}

Routine CoreGameUI::ShowExplainDialog(PowerUpType type) {
    PowerupButtonHandler& button = type == PowerUpType::TimeBonus ? *_buttonExtraTime : *_buttonExtraAnswer;
    // Read before the highlight touches the button, so that its readiness and the reason for it
    // can be restored once the dialog has closed.
    const bool wasReady = button.IsReady();
    const std::string whyNotReady = button.WhyNotReady();
    _powerUpGroup->SetActive(true);
    Controller().PauseRound(true);
    button.EnableHighLight(false);
    SetPause(true);

    const UIBuilderPtr dialog = _uiManager->Show<PowerUpExplainDialog>(type);
    co_await dialog->WaitComplete();

    // Recorded only after the dialog is complete, so an explanation that is cut short is not
    // marked as shown.
    _ftueSystem->SaveShowPowerupDialog(type);
    button.DisableHighLight();
    button.SetIsReady(wasReady, whyNotReady);
    SetPause(false);
    Controller().PauseRound(false);
}

} // namespace plinkary
