/*
 * Picks the one button, or pair of rating buttons, that suits the state of a round, and turns taps
 * into signals or a saved rating. Init stores the match and round, then UpdateActionButtons works
 * out the choice from the round, the match and the category's rating. Rate runs the same choice
 * again, so the rating buttons give way as soon as a rating is saved.
 */
#include "matches/results/RoundActions.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/saves/GameData.h"

namespace plinkary {

void RoundActions::SetUpRating(Node& row) {
    row.Require("fun").GetOrAddComponent<Button>().onClick.Connect(
        this, [this] { Rate(CategoryData::Review::fun, GameEvent::Button::Like_Category); });
    row.Require("boring").GetOrAddComponent<Button>().onClick.Connect(
        this, [this] { Rate(CategoryData::Review::boring, GameEvent::Button::Dislike_Category); });
}

void RoundActions::GoesOn(Button& button) {
    button.onClick.Connect(this, [this] { onContinue.Emit(); });
}

template <class T>
void RoundActions::Show(ChildOnUse<T>& action, Child<Node>& loader, bool shown) {
    loader->SetActive(shown);
    if (shown) {
        action.Make();
    }
}

void RoundActions::Init(MatchPtr match, int roundIndex) {
    _match = std::move(match);
    _roundIndex = roundIndex;
    UpdateActionButtons();
}

// Also false when the local player has no entry in this round.
bool RoundActions::EnablePlay() const {
    const auto turn = Round().FindPlayer();
    return turn && !turn->played && !_match->isOver();
}

void RoundActions::Rate(CategoryData::Review review, int eventId) {
    const auto categories = _gameData->GetProfileData<UserCategory>();
    categories->GetOrCreateCategory(Round().categoryId).review = review;
    categories->Save();
    UpdateActionButtons();
    _gameEvent->Track(eventId, Round().categoryId);
}

void RoundActions::UpdateActionButtons() {
    const bool isRated =
        _gameData->GetProfileData<UserCategory>()->GetOrCreateCategory(Round().categoryId).isReviewed();
    const bool isLast = _roundIndex + 1 == std::ssize(_match->rounds);
    const bool isMatchOver = _match->isOver();
    const bool isDone = !EnablePlay();

    Show(_play, _playLoader, !isDone);
    Show(_funBoringButtons, _rateLoader, isDone && !isRated && !isLast);
    Show(_returnMenu, _returnMenuLoader, isDone && !isRated && isLast && isMatchOver);
    // An unrated last round of a running match waits here, so it shows the waiting button and not
    // the rating. Once the category is rated, the wait lasts until this round is over, whichever
    // round it is.
    const bool isWaiting = !isMatchOver && (isRated ? !Round().isOver() : isLast);
    Show(_waitOpponent, _waitOpponentLoader, isDone && isWaiting);
    Show(_continue, _continueLoader, isDone && isRated && !isWaiting);
    // Null until the button is first made; one made by an earlier update is relabelled even while
    // its loader is hidden.
    if (_continue) {
        const bool leadsToMenu = isMatchOver || _roundIndex + 1 == MatchData::TOTAL_VERSUS_ROUND;
        _continue->SetKey(leadsToMenu ? "result.button_return_menu" : "result.button_next_round");
    }
}

} // namespace plinkary
