#include "matches/results/RoundActions.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/saves/GameData.h"

namespace plinkary {

void RoundActions::Awake() {
    _play->onClick.Connect(this, [this] { onPlay.Emit(); });
    _fun->onClick.Connect(this, [this] { Rate(CategoryData::Review::fun, GameEvent::Button::Like_Category); });
    _boring->onClick.Connect(this, [this] { Rate(CategoryData::Review::boring, GameEvent::Button::Dislike_Category); });
    for (Button* button : {&*_returnMenu, &*_waitOpponent, &*_continue}) {
        button->onClick.Connect(this, [this] { onContinue.Emit(); });
    }
}

void RoundActions::Init(MatchPtr match, int roundIndex) {
    _match = std::move(match);
    _roundIndex = roundIndex;
    UpdateActionButtons();
}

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

    _play->SetActive(!isDone);
    _funBoringButtons->SetActive(isDone && !isRated && !isLast);
    _returnMenu->SetActive(isDone && !isRated && isLast && isMatchOver);
    const bool isWaiting = !isMatchOver && (isRated ? !Round().isOver() : isLast);
    _waitOpponent->SetActive(isDone && isWaiting);
    _continue->SetActive(isDone && isRated && !isWaiting);
    const bool leadsToMenu = isMatchOver || _roundIndex + 1 == MatchData::TOTAL_VERSUS_ROUND;
    _continue->SetKey(leadsToMenu ? "result.button_return_menu" : "result.button_next_round");
}

} // namespace plinkary
