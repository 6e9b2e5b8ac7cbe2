/*
 * Searches the simple bots' table and its strategies by id or difficulty, falling back to null or
 * to default weights.
 */
#include "matches/bots/BotConfig.h"

#include "foundation/Random.h"
#include "foundation/collections/Lists.h"

#include <algorithm>

namespace plinkary {

BotConfig::BotConfig() : selectStrategy{{.difficulty = 0}, {.difficulty = 1}, {.difficulty = 2}} {}

std::shared_ptr<Bot> BotConfig::GetBotById(std::string_view botId) const {
    return FindById(bots, botId);
}

std::shared_ptr<Bot> BotConfig::GetRandom() const {
    return bots.empty() ? nullptr : ChooseRandomly(bots);
}

bool BotConfig::CanCreateMatch(std::string_view botId) const {
    // `GetBotById` does not look at the deprecated ids, so a match already under way can still
    // find its bot while `bots` holds it.
    return !Contains(deprecatedBots, botId) && GetBotById(botId);
}

BotConfig::BotSelectStrategy BotConfig::GetStrategy(int difficulty) const {
    const auto strategy = std::ranges::find(selectStrategy, difficulty, &BotSelectStrategy::difficulty);
    return strategy == selectStrategy.end() ? BotSelectStrategy{} : *strategy;
}

} // namespace plinkary
