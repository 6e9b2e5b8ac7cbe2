#pragma once

#include "engine/Object.h"
#include "round/match/MatchData.h"

#include <string>
#include <vector>

namespace plinkary {

class CategoriesSystem;
class FTUESystem;
class GameData;

/// Opens the next round of a versus match, choosing its category from this player's tutorial, topics and history.
class RoundCreator final : public Object {
public:
    /// Saves the matches when `match` is one of them; a copy (a bot's turn, a match being made) is saved by whoever
    /// stores it. Null, with nothing changed, when the match has all its rounds, its last one is not over, or there is
    /// no category to play.
    RoundPtr NewRound(MatchData& match);

private:
    RoundPtr NewOrdinaryRound(MatchData& match);
    RoundPtr NewTopicRound(MatchData& match);
    /// An empty id stands for a random category.
    RoundPtr AddRoundOrRandom(MatchData& match, const std::string& categoryId) const;

    // Each is empty when it has nothing to offer.
    std::string TutorialCategory(const MatchData& match);
    std::string RandomCategory(const MatchData& match) const;
    std::string PickUnplayed(const std::vector<std::string>& categoryIds) const;

    Inject<GameData> _gameData{this};
    Inject<CategoriesSystem> _categoriesSystem{this};
    Inject<FTUESystem> _ftueSystem{this};
};

} // namespace plinkary
