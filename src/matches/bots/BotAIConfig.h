#pragma once

#include "core/config/BaseDataTable.h"
#include "core/config/BaseRecord.h"
#include "core/player/Profile.h"
#include "matches/bots/RandomRange.h"
#include "round/categories/Category.h"
#include "round/statistics/Statistic.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace plinkary {

/// An AI bot: it plays to the player's measured skills, more or less well by its difficulty.
class BotAI final : public BaseRecord {
public:
    PV_RECORD(BotAI, (BaseRecord), difficulty, profile, statistic)

    /// 0 meets players who win less often than the target.
    static constexpr std::array difficulties{0, 1, 2, 3, 4, 5};

    int difficulty = 1;
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<Statistic> statistic = std::make_shared<Statistic>();
};

/// The AI bots, which of them meets which player, and how they choose their answers.
class BotAIConfig final : public BaseDataTable {
public:
    PV_RECORD(BotAIConfig, (BaseDataTable), firstGames, botResponseImmediately, botAutoLose, botResponseMinute,
              minPlayerWinRate, listModificator, underWinRateStrategy, overWinRateStrategies, quickAnswerCap,
              botTypoStrate, bots)

    struct PercentRangeByRarity {
        PV_RECORD(PercentRangeByRarity, (), rarity, randomRange)

        int rarity = 0;
        RandomRange randomRange;
    };

    /// How many answers a bot gives beyond, or short of, what the player would.
    struct BotAIStrategy {
        PV_RECORD(BotAIStrategy, (), difficulty, overPercentToTrigger, answerByRarity, answerWithBonusRange,
                  maxRareAnswerWithBonus, maxUncommonAnswerWithBonus)

        /// From 0 to 0 for a rarity without a row.
        RandomRange GetRandomRangeByRarity(int rarity) const;
        int GetRandomRange(int rarity) const { return GetRandomRangeByRarity(rarity).Draw(); }
        int GetBonusRandomRange() const { return answerWithBonusRange.Draw(); }

        int difficulty = 0;
        /// How far above the target the player's win rate must be.
        float overPercentToTrigger = 0;
        std::vector<PercentRangeByRarity> answerByRarity{{0, {-4, 1}}, {1, {-3, 1}}, {2, {-4, 0}}};
        RandomRange answerWithBonusRange;
        int maxRareAnswerWithBonus = 0;
        int maxUncommonAnswerWithBonus = 0;
    };

    /// Factors on the number of answers, for hard categories and for long ones. A missing factor is 1.
    struct TotalInListMod {
        PV_RECORD(TotalInListMod, (), modList, lengthModList, listThreshold)

        float GetTotalInListModByDifficulty(CategoryDifficulty difficulty) const;
        float GetLengthCapByListLength(int length) const;

        std::vector<float> modList{1, 0.8f, 0.6f, 0.4f};
        std::vector<float> lengthModList{0.8f, 0.65f, 0.5f};
        std::vector<int> listThreshold{150, 200};
    };

    /// One answer in every `numOfAnswersToTrigger` is mistyped, with the chance `triggerPercent` (0 to 1).
    struct TypoStrate {
        PV_RECORD(TypoStrate, (), triggerPercent, numOfAnswersToTrigger)

        float triggerPercent = 0;
        int numOfAnswersToTrigger = 0;
    };

    /// The lookups give null when there is none.
    std::shared_ptr<BotAI> GetBotById(std::string_view botId) const;
    bool CanCreateMatch(std::string_view botId) const { return GetBotById(botId) != nullptr; }
    int GetBotRandomResponseMinute() const { return botResponseMinute.Draw(); }
    std::shared_ptr<BotAI> GetRandomBotByPlayerWinRate(float playerWinRate) const;
    std::shared_ptr<BotAI> GetRandomBotByPlayerWinRate(float playerWinRate, float targetWinRate) const;
    /// -1 when no strategy fits.
    int GetDifficultyBasedOnWinRate(float playerWinRate, float targetWinRate) const;
    /// Null for an unknown bot, or one whose difficulty has none.
    const BotAIStrategy* GetBotAIStrategy(std::string_view botId) const;

    /// An AI bot is due while the player has fewer matches than this.
    int firstGames = 2;
    bool botResponseImmediately = false;
    bool botAutoLose = false;
    RandomRange botResponseMinute;
    /// The share of rounds that a player should win.
    float minPlayerWinRate = 0.7f;
    TotalInListMod listModificator;
    BotAIStrategy underWinRateStrategy;
    /// In increasing order of `overPercentToTrigger`.
    std::vector<BotAIStrategy> overWinRateStrategies;
    /// The most answers that a bot gives in the quick-draw window.
    int quickAnswerCap = 0;
    TypoStrate botTypoStrate;
    std::vector<std::shared_ptr<BotAI>> bots;
};

} // namespace plinkary
