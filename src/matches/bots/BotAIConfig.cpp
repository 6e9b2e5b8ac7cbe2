/*
 * Finds AI bots and the settings that shape their play. The player's lead over a target win rate
 * selects a difficulty, a random bot of that difficulty is drawn, and the same difficulty later
 * leads from the bot to its strategy.
 */
#include "matches/bots/BotAIConfig.h"

#include "foundation/Log.h"
#include "foundation/collections/Lists.h"

#include <algorithm>
#include <cmath>

namespace plinkary {

// A rarity without a row gives a default-constructed range.
RandomRange BotAIConfig::BotAIStrategy::GetRandomRangeByRarity(int rarity) const {
    const auto row = std::ranges::find(answerByRarity, rarity, &PercentRangeByRarity::rarity);
    return row == answerByRarity.end() ? RandomRange{} : row->randomRange;
}

float BotAIConfig::TotalInListMod::GetTotalInListModByDifficulty(CategoryDifficulty difficulty) const {
    return SafeGetByIndex(modList, static_cast<int>(difficulty)).value_or(1);
}

// With thresholds 10 and 20 and three modifiers, length 10 uses index 0, 11 to 20 use index 1, and
// 21 uses index 2. A missing entry reads as 1.
float BotAIConfig::TotalInListMod::GetLengthCapByListLength(int length) const {
    const int last = static_cast<int>(lengthModList.size()) - 1;
    int index = 0;
    if (!listThreshold.empty() && length > listThreshold.front()) {
        index = length <= listThreshold.back() ? last - 1 : last;
    }
    return SafeGetByIndex(lengthModList, index).value_or(1);
}

std::shared_ptr<BotAI> BotAIConfig::GetBotById(std::string_view botId) const {
    return FindById(bots, botId);
}

std::shared_ptr<BotAI> BotAIConfig::GetRandomBotByPlayerWinRate(float playerWinRate) const {
    return GetRandomBotByPlayerWinRate(playerWinRate, minPlayerWinRate);
}

std::shared_ptr<BotAI> BotAIConfig::GetRandomBotByPlayerWinRate(float playerWinRate, float targetWinRate) const {
    const int difficulty = GetDifficultyBasedOnWinRate(playerWinRate, targetWinRate);
    // Filtered on a copy, so the configured list stays whole.
    auto candidates = bots;
    std::erase_if(candidates, [&](const auto& bot) { return !bot || bot->difficulty != difficulty; });
    return candidates.empty() ? nullptr : ChooseRandomly(candidates);
}

int BotAIConfig::GetDifficultyBasedOnWinRate(float playerWinRate, float targetWinRate) const {
    if (playerWinRate < targetWinRate) {
        return 0;
    }
    // To three decimals, so that 0.75 is a full 0.05 above 0.7.
    const auto lead = static_cast<float>(std::nearbyint((playerWinRate - targetWinRate) * 1000.0) / 1000);
    // Searched from the back, so rows must stand in rising order of threshold. With rows at 0.05
    // and 0.1, a rate of 0.78 against 0.7 leads by 0.08 and takes the 0.05 row. A lead below every
    // row gives -1.
    const auto strategy = std::find_if(overWinRateStrategies.rbegin(), overWinRateStrategies.rend(),
                                       [&](const BotAIStrategy& row) { return row.overPercentToTrigger <= lead; });
    return strategy == overWinRateStrategies.rend() ? -1 : strategy->difficulty;
}

const BotAIConfig::BotAIStrategy* BotAIConfig::GetBotAIStrategy(std::string_view botId) const {
    const auto bot = GetBotById(botId);
    if (!bot) {
        Log::Error("Bot not found");
        return nullptr;
    }
    // Difficulty 0, the result for players below the target, has its own strategy outside the
    // list. The returned pointer refers into this config, so it must not outlive it.
    if (bot->difficulty == 0) {
        return &underWinRateStrategy;
    }
    const auto strategy = std::ranges::find(overWinRateStrategies, bot->difficulty, &BotAIStrategy::difficulty);
    return strategy == overWinRateStrategies.end() ? nullptr : &*strategy;
}

} // namespace plinkary
