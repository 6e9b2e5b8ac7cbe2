#pragma once

#include "foundation/json/Record.h"

namespace plinkary {

/// How the player has done over their latest rounds, so that a bot can play at their level.
class PlayerSkills {
public:
    PV_RECORD(PlayerSkills, (), defaultValuesRounds, avgRoundWon, avgCommonAnswer, avgUncommonAnswer, avgRareAnswer,
              avgAnswerWithBonus, playerSkillsRounds)

    /// One round. The "percent" values are fractions of 1.
    struct PlayerSkillPerRound {
        float commonAnswerPercent = 0;
        float uncommonAnswerPercent = 0;
        float rareAnswerPercent = 0;
        /// 1 for a win, else 0.
        int roundResult = 0;
        float answerWithBonusPercent = 0;
    };

    /// The window of rounds, as parallel lists with the oldest first.
    struct PlayerSkillsRounds {
        PV_RECORD(PlayerSkillsRounds, (), listCommonAnswerPercent, listUncommonAnswerPercent, listRareAnswerPercent,
                  listRoundResult, listBonusAnswerPercent)

        void AddPlayerSkills(const PlayerSkillPerRound& entry);
        /// Drops the oldest round.
        void RemovePlayerSkills();

        std::vector<float> listCommonAnswerPercent;
        std::vector<float> listUncommonAnswerPercent;
        std::vector<float> listRareAnswerPercent;
        std::vector<int> listRoundResult;
        std::vector<float> listBonusAnswerPercent;
    };

    /// Starts from the configured averages, or from 0 while there is no configuration.
    PlayerSkills();

    void AddRoundInfoData(const PlayerSkillPerRound& entry);
    /// Sets the averages from the window. An empty window leaves them as they are.
    void UpdateNewPlayerSkills();

    /// Rounds played towards leaving the configured averages behind.
    int defaultValuesRounds = 0;
    float avgRoundWon = 0;
    float avgCommonAnswer = 0;
    float avgUncommonAnswer = 0;
    float avgRareAnswer = 0;
    float avgAnswerWithBonus = 0;
    PlayerSkillsRounds playerSkillsRounds;
};

} // namespace plinkary
