/*
 * Keeps a normal and a tournament waiting time per bot in the saved profile data. The drawing step
 * works on references into the saved record, replaces a time only when it lies outside its
 * configured range, and reports whether anything changed, so that its callers decide when to save.
 * The job at the end binds the roster and the handler, then fills in the times of the configured
 * bots.
 */
#include "matches/bots/BotAIResponseHandler.h"

#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "matches/MatchServices.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotRoster.h"

namespace plinkary {

void BotAIResponseHandler::GenerateAllBotResponseTime() const {
    for (const auto& bot : _database->Get<BotAIConfig>()->bots) {
        DrawIfOutOfRange(bot->id);
    }
    _gameData->GetProfileData<BotResponseTime>()->Save();
}

void BotAIResponseHandler::GenerateBotResponseMinute(const std::string& botId) const {
    if (DrawIfOutOfRange(botId)) {
        _gameData->GetProfileData<BotResponseTime>()->Save();
    }
}

int BotAIResponseHandler::GetBotResponseMinute(const std::string& botId, bool isTournamentMode) const {
    // A read can draw and save: a stored 45 is replaced once the range has become 5 to 30.
    GenerateBotResponseMinute(botId);
    return isTournamentMode ? TimesOf(botId).tournament : TimesOf(botId).normal;
}

bool BotAIResponseHandler::DrawIfOutOfRange(const std::string& botId) const {
    bool hasDrawn = false;
    const auto keepWithin = [&](int& minutes, const RandomRange& range, const auto& draw) {
        if (!range.IsInRange(minutes)) {
            minutes = draw();
            hasDrawn = true;
        }
    };
    auto& times = TimesOf(botId);
    const auto bots = _database->Get<BotAIConfig>();
    keepWithin(times.normal, bots->botResponseMinute, [&] { return bots->GetBotRandomResponseMinute(); });
    // Without a tournament service there is no range to compare with, so the stored tournament
    // time stays as it is.
    if (_tournaments) {
        keepWithin(times.tournament, _tournaments->BotResponseTimeInMinute(),
                   [this] { return _tournaments->BotRandomResponseMinute(); });
    }
    return hasDrawn;
}

BotResponseTime::ResponseTimeMode& BotAIResponseHandler::TimesOf(const std::string& botId) const {
    const auto record = _gameData->GetProfileData<BotResponseTime>();
    record->Initialize();
    return (*record->botResponseTime)[botId];
}

void InitializeBotResponseJob::Execute() {
    Container::Global().Bind<IBotRoster>(std::make_shared<BotRoster>());
    Container::Global().BindNew<BotAIResponseHandler>().GenerateAllBotResponseTime();
}

} // namespace plinkary
