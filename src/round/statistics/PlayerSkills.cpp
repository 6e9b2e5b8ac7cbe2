/*
 * Keeps a sliding window of the player's latest rounds and turns it into averages.
 * `AddRoundInfoData` changes the window alone; the averages stay as they were until
 * `UpdateNewPlayerSkills` is called. The five lists are parallel, so an add or a drop has to touch
 * all of them.
 */
#include "round/statistics/PlayerSkills.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/PlayerSkillsConfig.h"

#include <numeric>

namespace plinkary {
namespace {

template <class T>
void DropOldest(std::vector<T>& list) {
    if (!list.empty()) {
        list.erase(list.begin());
    }
}

template <class T>
void SetToMean(float& average, const std::vector<T>& list) {
    if (!list.empty()) {
        // Summing from 0.0 makes this a division of doubles even for the int results: 1, 0 and 1
        // give about 0.67, not 0.
        average = static_cast<float>(std::accumulate(list.begin(), list.end(), 0.0) / static_cast<double>(list.size()));
    }
}

} // namespace

void PlayerSkills::PlayerSkillsRounds::AddPlayerSkills(const PlayerSkillPerRound& entry) {
    listCommonAnswerPercent.push_back(entry.commonAnswerPercent);
    listUncommonAnswerPercent.push_back(entry.uncommonAnswerPercent);
    listRareAnswerPercent.push_back(entry.rareAnswerPercent);
    listRoundResult.push_back(entry.roundResult);
    listBonusAnswerPercent.push_back(entry.answerWithBonusPercent);
}

void PlayerSkills::PlayerSkillsRounds::RemovePlayerSkills() {
    DropOldest(listCommonAnswerPercent);
    DropOldest(listUncommonAnswerPercent);
    DropOldest(listRareAnswerPercent);
    DropOldest(listRoundResult);
    DropOldest(listBonusAnswerPercent);
}

PlayerSkills::PlayerSkills() {
    if (const auto* database = PVGameDatabase::Instance()) {
        const auto config = database->Get<PlayerSkillsConfig>();
        avgRoundWon = config->defaultRoundWon;
        avgCommonAnswer = config->defaultCommonAnswer;
        avgUncommonAnswer = config->defaultUncommonAnswer;
        avgRareAnswer = config->defaultRareAnswer;
        avgAnswerWithBonus = config->defaultBonusAnswer;
    }
}

void PlayerSkills::AddRoundInfoData(const PlayerSkillPerRound& entry) {
    // At least 1, because with 0 the loop below would not end: an empty list still meets its
    // condition.
    const int window = std::max(1, PVGameDatabase::Instance()->Get<PlayerSkillsConfig>()->roundsUsedToUpdate);
    // Makes room before the new round goes in. The loop also copes with a window that the
    // configuration has shrunk: with 5 rounds stored and a window of 3, three are dropped and the
    // new one brings the count back to 3.
    while (std::ssize(playerSkillsRounds.listRoundResult) >= window) {
        playerSkillsRounds.RemovePlayerSkills();
    }
    playerSkillsRounds.AddPlayerSkills(entry);
}

void PlayerSkills::UpdateNewPlayerSkills() {
    SetToMean(avgRoundWon, playerSkillsRounds.listRoundResult);
    SetToMean(avgCommonAnswer, playerSkillsRounds.listCommonAnswerPercent);
    SetToMean(avgUncommonAnswer, playerSkillsRounds.listUncommonAnswerPercent);
    SetToMean(avgRareAnswer, playerSkillsRounds.listRareAnswerPercent);
    SetToMean(avgAnswerWithBonus, playerSkillsRounds.listBonusAnswerPercent);
}

} // namespace plinkary
