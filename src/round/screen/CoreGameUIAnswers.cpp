/*
 * Handles what the player does during a round: typing answers and using power-ups. A submitted
 * answer passes the hooks, then goes to the controller, whose verdict comes back through
 * OnAnswerResult, OnScoreBonus or OnDuplicatedAnswer and changes the list. Power-up results arrive
 * from PowerupManager through the callbacks that ButtonRegisterEvent sets, and inventory changes
 * redraw the coins and both buttons.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "foundation/json/Json.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"
#include "round/controller/CoreGameController.h"
#include "round/powerups/PowerupButtonHandler.h"
#include "round/powerups/PowerupManager.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/CoreGameUIHandler.h"
#include "round/screen/answers/AnswerField.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/answers/AnswerView.h"
#include "round/screen/answers/MobileKeyboardHandler.h"

namespace plinkary {

namespace {

// Used when a power-up's settings have no extra time.
constexpr int defaultExtraSeconds = 15;

} // namespace

void CoreGameUI::OnSubmit(const std::string& answer) {
    if (IsBlank(answer)) {
        _answerField->FlashConfirm();
    } else if (!AskHooks([&](CoreGameUIHandler& hook) { return hook.PreSubmitAnswer(answer); })) {
        // The time stamp is the clock's running time, which RunClock adds up without the pauses.
        Controller().SubmitAnswer(answer, false, _timeElapsed, false);
    }
    _gameEvent->Track(GameEvent::SFX::InGame, "SubmmitAnswer");
}

void CoreGameUI::OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) {
    _answerField->Clear();
    if (answer.isValidAnswer()) {
        _answerList->CreateNewContent(answer, isExtraAnswer);
    } else if (answer.state != AnswerViewModel::State::blacklist || Controller().isWordListVerifyFlow) {
        _answerList->CreateNewContentAndIgnoreBonus(answer, isExtraAnswer);
    } else {
        return;
    }
    _answerList->ScrollToBottom();
    if (_enableSubmitSound) {
        _gameEvent->Track(GameEvent::SFX::InGame, answer.isValidAnswer() ? "Result" : "Wrong");
    }
    _gameEvent->Track(GameEvent::Game::Answer);
}

void CoreGameUI::OnScoreBonus(const AnswerViewModel& answer, const BaseBonusScores& bonusScores) {
    AskHooks([&](CoreGameUIHandler& hook) { return hook.PostSubmitAnswer(answer, bonusScores); });
}

void CoreGameUI::OnDuplicatedAnswer(const AnswerViewModel& answer) {
    _answerField->Clear();
    // The repeated answer adds no row; the list moves to the earlier one, which shows the repeat.
    // If no row is found, only the field is cleared.
    if (AnswerView* row = _answerList->FindRow(answer)) {
        _answerList->SnapTo(*row);
        row->OnDuplicated();
    }
}

void CoreGameUI::ShowKeyBoard() {
    // What the player typed while the round's intro played becomes the first answer's start.
    if (!_answerField->IsHoldingKeys()) {
        _answerField->Clear();
    }
    FocusKeyBoard();
}

// Leaves the mobile keyboard's IsReady as it is, whereas UnFocusKeyBoard also clears it.
void CoreGameUI::HideKeyBoard() {
    _answerField->SetOpen(false);
}

void CoreGameUI::FocusKeyBoard() {
    // Set before the field opens, so that the handler is ready by then.
    _mobileKeyboardHandler->IsReady = true;
    _answerField->SetOpen(true);
}

void CoreGameUI::UnFocusKeyBoard() {
    _mobileKeyboardHandler->IsReady = false;
    _answerField->SetOpen(false);
}

// The ids come from the buttons' templates, and the manager reports by the same ids when a button
// is clicked.
void CoreGameUI::ButtonRegisterEvent() {
    _powerupManager->RegistEvent(_buttonExtraAnswer->PowerupId(), {this, &CoreGameUI::OnExtraAnswer});
    _powerupManager->RegistEvent(_buttonExtraTime->PowerupId(), {this, &CoreGameUI::OnExtraTime});
}

// Clears every callback under the two ids, not just those of this screen.
void CoreGameUI::ButtonUnRegisterEvent() {
    _powerupManager->UnRegistEvent(_buttonExtraAnswer->PowerupId());
    _powerupManager->UnRegistEvent(_buttonExtraTime->PowerupId());
}

// A failed payment changes nothing, so the button stays ready for another try. OnReviveResult
// calls this as well, with the revive's settings.
void CoreGameUI::OnExtraTime(bool isSuccess, const MetaDataDict& data) {
    if (isSuccess) {
        _buttonExtraTime->SetIsReady(false, "Round.extra_time_used");
        ExtraTime(ExtraTimeOf(data));
    }
}

void CoreGameUI::OnExtraAnswer(bool isSuccess, const MetaDataDict&) {
    if (isSuccess) {
        Controller().RequestExtraAnswer(_timeElapsed);
    }
}

// A timeExtra of "20" gives 20 seconds; settings without the key give 15.
Seconds CoreGameUI::ExtraTimeOf(const MetaDataDict& data) {
    return Seconds(DictionaryExtension::TryGet(data, PowerUpMeta::EXTRA_TIME, defaultExtraSeconds));
}

// Redraws both buttons whichever item changed, since coins spent on one power-up may leave too few
// for the other.
void CoreGameUI::OnInventoryUpdate(const InventoryItem&) {
    ShowCurrency();
    _buttonExtraTime->UpdateState();
    _buttonExtraAnswer->UpdateState();
}

void CoreGameUI::ShowCurrency() {
    const auto coins = _inventory->GetItemWithId(ItemId::Coins);
    _currencyLabel->SetText(std::to_string(coins ? coins->quantity : 0));
    // Without item data the picture stays as it was, while the amount is still set.
    if (coins && coins->itemInfo) {
        _currencyLabel->GetNode().Set("picture", coins->itemInfo->image);
    }
}

} // namespace plinkary
