#pragma once

#include <vector>

namespace plinkary {

/// When a random search gives a bot instead of a person. Both go by the past opponents, the latest first.
namespace BotRotation {

enum class Opponent { Person, SimpleBot, Other };

/// After `everyGames` matches without one. The oldest match does not count.
bool IsSimpleBotDue(const std::vector<Opponent>& opponents, int everyGames);
/// In a player's `firstGames`, and while one of the last two opponents was a person.
bool IsAIBotDue(const std::vector<Opponent>& opponents, int firstGames);

} // namespace BotRotation

} // namespace plinkary
