/*
 * Announces a letter with a message and a thrown die, and hides with that letter as its result.
 * Two animators take turns: the dialog's `PlayRollAnim` event throws the die, and the end of the
 * roll triggers `finish-roll` on the dialog. OnSetup puts the letter on the die beforehand, so the
 * roll only reveals it.
 */
#include "round/screen/dice/RoundLetterDialog.h"

#include "TranslationKeys/Game.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/Log.h"
#include "foundation/text/Strings.h"

namespace plinkary {

void RoundLetterDialog::Awake() {
    _ok->onClick.Connect(this, &RoundLetterDialog::ButtonOk);
    _animator->On("PlayRollAnim", this, [this] { _diceController->PlayAppearAnim(); });
    _diceController->onFinishRoll = {this, [this] { _animator->SetTrigger("finish-roll"); }};
}

void RoundLetterDialog::OnSetup(const Param& param) {
    // The plain parameter gets the standard message, while the second kind brings its own key.
    if (const auto* plain = param.As<Parameter>()) {
        Announce(plain->letter, TranslationKeys::Game::letter_round_message);
    } else if (const auto* worded = param.As<ParameterV2>()) {
        Announce(worded->letter, worded->messageKey);
    } else {
        Log::Error("RoundLetterDialog was shown without a letter");
    }
}

Routine RoundLetterDialog::TransitionEnter(Param) {
    co_await WaitForSeconds(1s);
    _animator->SetTrigger("appear");
    co_await WaitForSeconds(0.5s);
}

Routine RoundLetterDialog::TransitionExit(Param) {
    _diceController->onFinishRoll = nullptr;
    _animator->SetTrigger("disappear");
    co_await WaitForSeconds(0.25s);
}

void RoundLetterDialog::Announce(const std::string& letter, int messageKey) {
    // Kept as the caller wrote it, because ButtonOk hands it back; only the message uses the
    // upper-case form.
    _targetLetter = letter;
    _labelMessage->SetText(_loc->GetString(messageKey, ToUpper(letter)));
    _diceController->SetDiceLetter(letter);
}

void RoundLetterDialog::ButtonOk() {
    Hide(_targetLetter);
}

} // namespace plinkary
