/*
 * Connects three letter modes to the round screen. Two of them share a routine that rolls the die
 * in a dialog and holds back their callback until it hides. The two free-style modes also share
 * one that writes an overridden score onto the answer's row.
 */
#include "round/screen/modes/LetterUIHandlers.h"

#include "TranslationKeys/Game.h"
#include "core/debug/DebugMode.h"
#include "foundation/text/Strings.h"
#include "round/controller/CoreGameController.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/answers/AnswerField.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/answers/AnswerView.h"
#include "round/screen/dice/RoundLetterDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

/// Lets the round start once the letter dialog has closed, or at once when there can be no dialog.
void RollDie(CoreGameUI& screen, const std::string& letter, const Param& dialogParameter, Callback<> startRound) {
    UIManager& ui = screen.Controller().UiManager();
    // With no letter there is nothing to roll, and a dialog that is already present must not be
    // joined by a second. Both cases still have to run the callback, or the round would keep
    // waiting for it.
    if (letter.empty() || !ui.FindPresent<RoundLetterDialog>().empty()) {
        startRound();
        return;
    }
    screen.willShowRandomLetterDialog = true;
    // The letter and the callback are captured by value, because the references passed in may be
    // gone by the time the dialog hides. The round starts first, and the answer view and the
    // rolled die follow.
    ui.Show<RoundLetterDialog>(dialogParameter)->AddEventOnHide({&screen, [&screen, letter, startRound] {
                                                                     startRound();
                                                                     screen.PlayShowAnswerViewAnim();
                                                                     screen.ShowRolledDie(letter);
                                                                 }});
}

void ShowOverriddenScores(Signal<const AnswerViewModel&>& onOverrideScore, CoreGameUI& screen) {
    onOverrideScore.Connect(&screen, [&screen](const AnswerViewModel& answer) {
        // An answer without a row is passed over. The row gets the answer's whole score, not the
        // difference.
        if (AnswerView* row = screen.Answers().FindRow(answer)) {
            row->UpdateFirstLetterScore(answer.score);
        }
    });
}

} // namespace

void LetterBonusRoundUIHandler::RegisterHandler(LetterBonusModeHandler& handler) {
    handler.onLetterCreate.Connect(this, &LetterBonusRoundUIHandler::OnLetterCreate);
}

void LetterBonusRoundUIHandler::OnLetterCreate(Callback<> callback, const std::string& letter) {
    // Comes before the roll, so the field is ready even when the callback runs at once. The field
    // gets the letter in upper case, the dialog as it came.
    _coreGameUI->Field().SetFirstLetter(DebugMode::EnableAutofillFirstLetter() ? ToUpper(letter) : "");
    RollDie(*_coreGameUI, letter, RoundLetterDialog::Parameter{letter}, std::move(callback));
}

void FreeStyleLetterRoundModeUIHandler::RegisterHandler(FreeStyleLetterRoundModeHandler& handler) {
    handler.onLetterCreate.Connect(this, &FreeStyleLetterRoundModeUIHandler::OnLetterCreate);
    ShowOverriddenScores(handler.onOverrideScore, *_coreGameUI);
}

// Leaves the answer field alone, unlike the plain letter round, and gives the dialog a message of
// its own.
void FreeStyleLetterRoundModeUIHandler::OnLetterCreate(Callback<> callback, const std::string& letter) {
    const RoundLetterDialog::ParameterV2 parameter{letter, TranslationKeys::Game::letter_round_2_message};
    RollDie(*_coreGameUI, letter, parameter, std::move(callback));
}

void FreeStyleLetterRoundModeWordListUIHandler::RegisterHandler(FreeStyleLetterRoundWordListModeHandler& handler) {
    ShowOverriddenScores(handler.onOverrideScore, *_coreGameUI);
}

} // namespace plinkary
