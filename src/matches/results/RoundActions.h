/*
 * Declares the foot of a round's page, where each button sits under a loader node and is made when
 * first shown. Init must come before any other call, because the round is read through the stored
 * match. Taps leave through onPlay or onContinue, except for ratings, which are handled inside.
 */
#pragma once

#include "core/player/UserCategory.h"
#include "engine/scene/Child.h"
#include "engine/scene/ChildOnUse.h"
#include "engine/widgets/Button.h"
#include "round/match/MatchData.h"

namespace plinkary {

class GameData;
class GameEventManager;

/// The buttons at the foot of a round's page: play, rate the category, or go on.
class RoundActions final : public Component {
public:
    // May be called again with a newer match; the buttons already made are kept and just shown or
    // hidden.
    void Init(MatchPtr match, int roundIndex);
    /// Whether the local player has this round to play.
    bool EnablePlay() const;

    Signal<> onPlay;
    Signal<> onContinue;

private:
    void SetUpRating(Node& row);
    void GoesOn(Button& button);

    // Looks the round up on each call, so it follows a replaced match; at() throws if the index is
    // out of range.
    const RoundData& Round() const { return *_match->rounds.at(static_cast<std::size_t>(_roundIndex)); }
    void Rate(CategoryData::Review review, int eventId);
    void UpdateActionButtons();

    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};

    template <class T>
    void Show(ChildOnUse<T>& action, Child<Node>& loader, bool shown);

    // The most a page shows is one.
    Child<Node> _playLoader{this, "playLoader"};
    Child<Node> _rateLoader{this, "rateLoader"};
    Child<Node> _returnMenuLoader{this, "returnMenuLoader"};
    Child<Node> _waitOpponentLoader{this, "waitOpponentLoader"};
    Child<Node> _continueLoader{this, "continueLoader"};
    ChildOnUse<Button> _play{this, "playLoader", "playRound",
                             [this](Button& button) { button.onClick.Connect(this, [this] { onPlay.Emit(); }); }};
    ChildOnUse<Node> _funBoringButtons{this, "rateLoader", "funBoringButtons", [this](Node& row) { SetUpRating(row); }};
    // This button, the waiting one and the continue one all emit onContinue, so the listener has
    // to tell from the match what going on means.
    ChildOnUse<Button> _returnMenu{this, "returnMenuLoader", "returnMenu", [this](Button& button) { GoesOn(button); }};
    ChildOnUse<Button> _waitOpponent{this, "waitOpponentLoader", "waitOpponent",
                                     [this](Button& button) { GoesOn(button); }};
    ChildOnUse<Button> _continue{this, "continueLoader", "continueRound", [this](Button& button) { GoesOn(button); }};

    MatchPtr _match;
    int _roundIndex = 0;
};

} // namespace plinkary
