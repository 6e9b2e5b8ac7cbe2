#pragma once

#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"
#include "round/match/MatchData.h"

namespace plinkary {

class GameData;
class MatchManager;
class PVGameDatabase;
struct BonusCoins;
struct BonusWinData;

/// Wins are counted while collecting; enough of them complete the bonus; collecting it starts the rest.
enum class BonusButtonState { Collecting, Complete, Cooldown };

BonusButtonState BonusWinState(const BonusWinData& record, int winsNeeded, TimeSpan coolDown, DateTime now);

/// Counts the rounds that the player wins outright towards the win bonus, whether or not a menu is shown.
class BonusWinTracker final : public Component {
public:
    /// The settings for the days played so far; null when the configuration has none.
    std::shared_ptr<BonusCoins> Settings() const;
    /// Without settings the bonus rests.
    BonusButtonState GetBonusButtonState() const;
    void UpdateBonusWin(const MatchPtr& match, const RoundPtr& round);

    /// After each win that was counted.
    Signal<> onWinRound;

private:
    void Start() override;

    Inject<GameData> _gameData{this};
    Inject<MatchManager> _matchManager{this};
    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
