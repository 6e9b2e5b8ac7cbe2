#pragma once

#include "engine/scene/Component.h"
#include "matches/MatchServices.h"
#include "round/match/MatchData.h"

namespace plinkary {

class GameData;
class MatchManager;
class PVGameDatabase;

/// Decides whether the game may ask for a rating now: enough wins, and long enough since it last asked.
class RateMeManager final : public Component, public IRatePrompt {
public:
    bool CanShowRateMe() const override;

private:
    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
};

/// Keeps the counts that the rating prompt waits for: wins, days of play, and a new start for each app version.
class RateMeTracking final : public Component {
private:
    void Start() override;
    void TrackNewSession();
    void OnCompleteMatch(const MatchPtr& match);

    Inject<GameData> _gameData{this};
    Inject<MatchManager> _matchManager{this};
};

} // namespace plinkary
