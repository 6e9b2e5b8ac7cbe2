/*
 * Makes two decisions from the list of past opponents alone, sharing one search of its newest
 * entries.
 */
#include "matches/bots/BotRotation.h"

#include <algorithm>

namespace plinkary::BotRotation {

namespace {

bool IsAmongLatest(const std::vector<Opponent>& opponents, std::ptrdiff_t count, Opponent kind) {
    const auto end = opponents.begin() + std::min(count, std::ssize(opponents));
    return std::find(opponents.begin(), end, kind) != end;
}

} // namespace

bool IsSimpleBotDue(const std::vector<Opponent>& opponents, int everyGames) {
    // The window is at least 1, so 0 acts like 1. With 5, a bot is due from the sixth match on, if
    // the newest five had none.
    const int window = std::max(everyGames, 1);
    return std::ssize(opponents) > window && !IsAmongLatest(opponents, window, Opponent::SimpleBot);
}

bool IsAIBotDue(const std::vector<Opponent>& opponents, int firstGames) {
    return std::ssize(opponents) < firstGames || IsAmongLatest(opponents, 2, Opponent::Person);
}

} // namespace plinkary::BotRotation
