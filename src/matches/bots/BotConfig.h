#pragma once

#include "core/config/BaseDataTable.h"
#include "core/config/BaseRecord.h"
#include "core/player/Profile.h"
#include "round/statistics/Statistic.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

/// A simple bot: it answers from the category's list for as long as its typing speed allows.
class Bot final : public BaseRecord {
public:
    PV_RECORD(Bot, (BaseRecord), difficulty, responseMinute, letterPerSecond, thinkTime, maxAnswersWithBonus, profile,
              statistic)

    /// The ids of both kinds of bot start with this.
    static constexpr std::string_view IdPrefix = "bot_";
    static constexpr std::array difficulties{1, 2, 3, 4, 5};

    int difficulty = 1;
    /// How long it waits after the player's turn.
    float responseMinute = 5;
    float letterPerSecond = 1.5f;
    /// Seconds before each answer.
    float thinkTime = 4;
    /// The most answers that it gives in the quick-draw window.
    int maxAnswersWithBonus = 0;
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<Statistic> statistic = std::make_shared<Statistic>();
};

/// The simple bots and how they choose their answers.
class BotConfig final : public BaseDataTable {
public:
    PV_RECORD(BotConfig, (BaseDataTable), everyGames, capacityOfAnswer, selectStrategy, bots, deprecatedBots)

    struct PercentByRarity {
        PV_RECORD(PercentByRarity, (), rarity, percent)

        int rarity = 0;
        /// A weight: the rows need not add up to 1.
        float percent = 0;
    };

    struct BotSelectStrategy {
        PV_RECORD(BotSelectStrategy, (), difficulty, answerByRarity)

        int difficulty = 0;
        std::vector<PercentByRarity> answerByRarity{{0, 0.7f}, {1, 0.2f}, {2, 0.1f}};
    };

    BotConfig();

    /// Both give null when there is none.
    std::shared_ptr<Bot> GetBotById(std::string_view botId) const;
    std::shared_ptr<Bot> GetRandom() const;
    bool CanCreateMatch(std::string_view botId) const;
    /// The default weights for a difficulty without a strategy.
    BotSelectStrategy GetStrategy(int difficulty) const;

    /// A simple bot is due when this many of the newest matches had none.
    int everyGames = 5;
    /// The share of a category's answers that a bot may give.
    float capacityOfAnswer = 0.5f;
    std::vector<BotSelectStrategy> selectStrategy;
    std::vector<std::shared_ptr<Bot>> bots;
    /// Ids that are no longer offered as opponents.
    std::vector<std::string> deprecatedBots;
};

} // namespace plinkary
