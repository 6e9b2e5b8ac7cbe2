#pragma once

#include "foundation/time/Seconds.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "round/categories/Category.h"

#include <vector>

namespace plinkary {

/// What a bot types in one turn, in order. They are copies: a typo never reaches the category.
struct BotAnswers {
    /// Given inside the quick-draw window.
    std::vector<Answer> quick;
    std::vector<Answer> plain;
};

/// Chooses a simple bot's answers: by rarity weights, until its typing has used up the round.
struct SimpleBotAnswerPicker {
    BotAnswers GeneratePlayerFakeAnswers(const Category& category) const;

    const Bot& bot;
    BotConfig::BotSelectStrategy strategy;
    /// The share of the category's answers that it may give.
    float capacityOfAnswer = 0;
    Seconds roundTime{};
    /// Against a player in the tutorial it gives only a few.
    bool isTutorial = false;
};

/// Chooses an AI bot's answers: about as many of each rarity as the player would find, some of them mistyped.
struct AIBotAnswerPicker {
    BotAnswers Pick(const Category& category) const;

    std::vector<Answer> GenerateBotAIFakeAnswers(const Category& category) const;
    /// Splits off those that are given in the quick-draw window.
    BotAnswers GenerateFakeBonusAnswers(std::vector<Answer> answers) const;
    void GenerateTypoAnswers(std::vector<Answer>& answers) const;

    const BotAIConfig& config;
    const BotAIConfig::BotAIStrategy& strategy;
    const PlayerSkills& skills;
    bool isTutorial = false;
};

} // namespace plinkary
