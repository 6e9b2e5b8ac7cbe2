/*
 * Plays the announcement as one routine: ribbons, spin, title, then a wait for OK. The die appears
 * from the ribbons' callback, midway through their sweep. `blocking` stays set on the template
 * from the start until OK.
 */
#include "round/screen/dice/BonusRoundUIHandler.h"

#include "TranslationKeys/Game.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/json/Json.h"

namespace plinkary {

Routine BonusRoundUIHandler::Show(std::string letter, Callback<> showTitle) {
    _show = true;
    GetNode().Set("blocking", true);
    _dice->PrintFaces(letter);

    co_await _bonusRoundBanner->Show({this, &BonusRoundUIHandler::ShowDice});
    co_await _dice->Rotate(letter);
    _bonusRoundTitle->Show(_localization->GetString(TranslationKeys::Game::letter_round_message, letter), showTitle,
                           {this, [this] { _show = false; }});
    // `_show` was raised at the start and is lowered only by the title's complete callback.
    co_await WaitWhile([this] { return _show; });

    _dice->SetActive(false);
    GetNode().Set("blocking", false);
}

void BonusRoundUIHandler::ShowDice() {
    _dice->SetActive(true);
    // The die keeps its full size from an earlier round, so it must shrink before it can pop up
    // again.
    _dice->GetNode().SetScale(0);
    Tween::Scale(this, _dice, 1, 0.4s).SetEase(Ease::OutBack);
}

} // namespace plinkary
