#pragma once

#include "core/jobs/Job.h"
#include "core/player/BotResponseTime.h"

#include <string>

namespace plinkary {

class GameData;
class ITournamentMatches;
class PVGameDatabase;

/// Gives each AI bot waiting times of its own, which it keeps for as long as they lie in the configured ranges.
class BotAIResponseHandler final : public Object {
public:
    void GenerateAllBotResponseTime() const;
    void GenerateBotResponseMinute(const std::string& botId) const;

    int GetBotResponseMinute(const std::string& botId, bool isTournamentMode) const;
    int GetBotResponseMinuteInNormalMode(const std::string& botId) const { return GetBotResponseMinute(botId, false); }
    int GetBotResponseMinuteInTournamentMode(const std::string& botId) const {
        return GetBotResponseMinute(botId, true);
    }

private:
    /// Whether it drew a new time. Does not save.
    bool DrawIfOutOfRange(const std::string& botId) const;
    BotResponseTime::ResponseTimeMode& TimesOf(const std::string& botId) const;

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<ITournamentMatches> _tournaments{this};
};

/// Binds the bots' services, and draws the waiting times that are missing.
class InitializeBotResponseJob final : public Job {
    void Execute() override;
};

} // namespace plinkary
