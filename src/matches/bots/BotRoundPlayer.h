#pragma once

#include "engine/Object.h"
#include "matches/bots/BotAnswers.h"
#include "round/match/MatchData.h"

#include <memory>

namespace plinkary {

class CoreGameController;
class FTUESystem;
class PVGameDatabase;

/// Plays a bot's turn as a round without a screen, so that it is judged and scored exactly as a person's is.
///
/// The turn is always that of the match's last round. Each operation reseeds the shared random generator, and answers
/// false, leaving the entry unplayed, when the round's category is not on this device.
class BotRoundPlayer : public Object {
public:
    /// The same match draws the same answers.
    static int SeedOf(const MatchData& match);

    /// A simple bot plays `entry`.
    bool FakePlayerAnswers(RoundPlayerData& entry, const MatchPtr& match, int difficulty, int seed);
    /// An AI bot plays `entry`.
    bool FakeBotAnswers(RoundPlayerData& entry, const MatchPtr& match, const BotAI& bot, const PlayerSkills& skills);
    /// An AI bot plays the round that the local player has just finished, before that turn is saved. It gets the
    /// same category, and nothing in the match changes but its entry.
    bool FakeBotAnswersAfterPlayer(MatchData& match, const BotAI& bot, const PlayerSkills& skills);

private:
    /// A started round. Its category may differ from the one that the round had before.
    std::unique_ptr<CoreGameController> SetupMatch(const MatchPtr& match) const;
    template <class ChooseAnswers>
    bool PlayTurn(RoundPlayerData& entry, const MatchPtr& match, int seed, ChooseAnswers choose) const;
    void Submit(const BotAnswers& answers, CoreGameController& controller) const;
    static void SaveRPD(RoundPlayerData& entry, const CoreGameController& controller);

    Seconds RoundTime() const;
    bool IsInTutorial() const;

    Inject<PVGameDatabase> _database{this};
    Inject<FTUESystem> _ftueSystem{this};
};

} // namespace plinkary
