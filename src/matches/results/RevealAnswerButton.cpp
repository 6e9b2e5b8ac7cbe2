/*
 * Unlocks a round's answer list for a star or a watched ad and reports it through onReveal. A tap
 * takes the first route that applies: a revealed round emits at once, enough stars pay directly, a
 * currency prompt takes over if there is one, and otherwise an ad is tried. Both paid routes end
 * in Reveal, which emits the signal, marks the round and saves. The button keeps the match id and
 * round index and looks the round up on each use.
 */
#include "matches/results/RevealAnswerButton.h"

#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "matches/manager/MatchManager.h"
#include "round/match/UserMatch.h"
#include "ui/ads/IAds.h"
#include "ui/currency/ICurrencyPrompt.h"

namespace plinkary {

void RevealAnswerButton::Awake() {
    _button->onClick.Connect(this, &RevealAnswerButton::UIRevealAnswer);
}

void RevealAnswerButton::Init(std::string matchId, int roundIndex) {
    _matchId = std::move(matchId);
    _roundIndex = roundIndex;
    UpdateRevealAnswerButton();
    _inventory->RegisterListener({this, &RevealAnswerButton::UpdateRevealAnswerButton}, ItemFilterById({ItemId::Star}));
    StartCoroutine(WatchAvailability());
}

void RevealAnswerButton::UIRevealAnswer() {
    if (IsRevealed()) {
        onReveal.Emit();
    } else if (_inventory->GetItemQuantity(ItemId::Star) >= REVEALED_STAR) {
        RevealForStar();
    } else if (_currencyPrompt) {
        _currencyPrompt->Show({.Placement = REVEAL_ANSWER_PLACEMENT,
                               .RequiredCurrency = REVEALED_STAR,
                               .OnPassed = {this, &RevealAnswerButton::RevealForStar},
                               .OnDisabled = {this, &RevealAnswerButton::RevealForAd}});
    } else {
        RevealForAd();
    }
}

void RevealAnswerButton::RevealForStar() {
    // The stars and the mark are saved together; a refused save takes neither and reveals nothing.
    const auto matches = _matchManager->userMatch();
    const auto match = _matchManager->GetUserMatch(_matchId);
    auto& round = match->GetOrCreateRound(_roundIndex);
    Grant grant(*_inventory);
    // The old value is captured here, before the mark is set below, so that a refused save can put
    // it back.
    grant.Touch(matches, [&round, was = round.revealed] { round.revealed = was; });
    _inventory->Remove(ItemId::Star, REVEALED_STAR, {REVEAL_ANSWER_PLACEMENT});
    round.revealed = true;
    if (grant.Save()) {
        Reveal();
    }
}

void RevealAnswerButton::RevealForAd() {
    const auto onDone = [this](bool earned) {
        if (earned) {
            Reveal();
        }
    };
    if (IsAdReady()) {
        _ads->ShowRewardedAds(REVEAL_ANSWER_PLACEMENT, {this, onDone});
    }
}

void RevealAnswerButton::Reveal() {
    onReveal.Emit();
    _matchManager->GetUserMatch(_matchId)->GetOrCreateRound(_roundIndex).revealed = true;
    _matchManager->SaveUserMatch();
    UpdateRevealAnswerButton();
}

// A match that the lookup does not find counts as not revealed.
bool RevealAnswerButton::IsRevealed() const {
    const auto shown = _matchManager->userMatch()->FindUserMatch(_matchId);
    return shown && shown->GetOrCreateRound(_roundIndex).revealed;
}

bool RevealAnswerButton::IsAdReady() const {
    return _ads && _ads->IsRewardedAdsReady(REVEAL_ANSWER_PLACEMENT);
}

void RevealAnswerButton::UpdateRevealAnswerButton() {
    _button->SetPrice(IsRevealed() ? "" : std::to_string(REVEALED_STAR));
    // A revealed round stays tappable, since a tap then emits onReveal again for free; before that
    // it takes a ready ad or a star in hand.
    _button->SetInteractable(IsRevealed() || IsAdReady() || _inventory->HasItem(ItemId::Star));
}

/// Ads come and go without notice.
Routine RevealAnswerButton::WatchAvailability() {
    // Ends at the reveal, as from then on neither ads nor stars change the button.
    while (!IsRevealed()) {
        co_await WaitForSeconds(1s);
        UpdateRevealAnswerButton();
    }
}

} // namespace plinkary
