#pragma once

#include "core/player/UserCategory.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "round/match/MatchData.h"

namespace plinkary {

class GameData;
class GameEventManager;

/// The buttons at the foot of a round's page: play, rate the category, or go on.
class RoundActions final : public Component {
public:
    void Init(MatchPtr match, int roundIndex);
    /// Whether the local player has this round to play.
    bool EnablePlay() const;

    Signal<> onPlay;
    Signal<> onContinue;

private:
    void Awake() override;

    const RoundData& Round() const { return *_match->rounds.at(static_cast<std::size_t>(_roundIndex)); }
    void Rate(CategoryData::Review review, int eventId);
    void UpdateActionButtons();

    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};

    Child<Button> _play{this, "playRound"};
    Child<Node> _funBoringButtons{this, "funBoringButtons"};
    Child<Button> _fun{this, "fun"};
    Child<Button> _boring{this, "boring"};
    Child<Button> _returnMenu{this, "returnMenu"};
    Child<Button> _waitOpponent{this, "waitOpponent"};
    Child<Button> _continue{this, "continueRound"};

    MatchPtr _match;
    int _roundIndex = 0;
};

} // namespace plinkary
