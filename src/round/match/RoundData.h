#pragma once

#include "foundation/collections/OrderedMap.h"
#include "foundation/time/DateTime.h"
#include "round/judging/AnswerViewModel.h"
#include "round/modes/BonusScores.h"

namespace plinkary {

/// A number for each player, by player id.
using ScoreByPlayer = OrderedMap<std::string, int>;
/// Whole seconds for each player, by player id.
using PlayTimeByPlayer = OrderedMap<std::string, std::int64_t>;

/// One player's turn in a round.
class RoundPlayerData {
public:
    PV_RECORD(RoundPlayerData, (), userId, played, playTime, (createdTime, "createdTime", AsTicks), answers,
              bonusScores)

    /// The valid answers and all bonuses.
    int getScore() const;

    std::string userId;
    bool played = false;
    /// Whole seconds; 0 for a bot.
    std::int64_t playTime = 0;
    /// When the turn was saved; unset for a bot.
    DateTime createdTime;
    std::vector<AnswerViewModel> answers;
    BonusScoresList bonusScores;

private:
    void OnDeserialized() { std::erase(bonusScores, nullptr); }
};

/// One category, played once by each player of a match.
class RoundData {
public:
    PV_RECORD(RoundData, (), categoryId, topicId, players)

    bool isOver() const;
    /// The turn of that player, of the local player, and of the first other one; null when there is none.
    std::shared_ptr<RoundPlayerData> FindPlayer(std::string_view userId) const;
    std::shared_ptr<RoundPlayerData> FindPlayer() const;
    std::shared_ptr<RoundPlayerData> FindOpponent() const;
    bool DidUserPlayedThisRound() const;

    /// These give everyone 0 until the round is over.
    ScoreByPlayer GetAnswersScore() const;
    PlayTimeByPlayer GetPlayTime() const;
    /// 1 for each player with the top score, unless that is 0.
    ScoreByPlayer GetWinScore() const;

    std::string categoryId;
    /// Only in a topic match.
    std::string topicId;
    std::vector<std::shared_ptr<RoundPlayerData>> players;

private:
    void OnDeserialized() { std::erase(players, nullptr); }
};

using RoundPtr = std::shared_ptr<RoundData>;

} // namespace plinkary
