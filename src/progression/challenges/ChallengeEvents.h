#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// What earns a point: any valid answer, a rare one, one in a round's first seconds, or one with the event's letter.
enum class ChallengeEventType { GoodAnswer, RareAnswer, Quick, Letter };
PV_ENUM(ChallengeEventType, GoodAnswer, RareAnswer, Quick, Letter)

/// The three objectives of an event, each in points on top of the one before, and what each of them pays.
struct ChallengeObjectives {
    PV_RECORD(ChallengeObjectives, (), Objective1, Objective2, Objective3, Objective1Reward, Objective2Reward,
              Objective3Reward)

    bool ContainsReward(std::string_view rewardId) const;
    int TotalProgress() const { return Objective1 + Objective2 + Objective3; }

    int Objective1 = 0;
    int Objective2 = 0;
    int Objective3 = 0;
    /// Ids of reward tiers in `rewardInfos`.
    std::string Objective1Reward = "Coins_1";
    std::string Objective2Reward = "AvatarImage_Brain";
    std::string Objective3Reward = "AvatarFrame_Queen";
};

/// An event as a cycle uses it in turn.
struct ChallengeEventTemplate : ChallengeObjectives {
    PV_RECORD(ChallengeEventTemplate, (ChallengeObjectives), Type, SpecificLetters)

    /// Empty when the template has no letters.
    std::string GetSpecialLetter(int challengeIndex) const;

    ChallengeEventType Type = ChallengeEventType::GoodAnswer;
    std::vector<std::string> SpecificLetters;
};

/// Events that follow one another, each announced, active and then quiet for a number of days.
struct ChallengeCycle {
    PV_RECORD(ChallengeCycle, (), cycleId, challenges, startDelayDay, announcementDay, activeDay, restDay)

    int TotalCycleDays() const { return announcementDay + activeDay + restDay; }

    std::string cycleId;
    std::vector<ChallengeEventTemplate> challenges;
    /// From the player's first day to the first event.
    int startDelayDay = 0;
    int announcementDay = 4;
    int activeDay = 7;
    int restDay = 3;
};

/// The challenge event cycles.
struct ChallengeEvents final : BaseDataTable {
    PV_RECORD(ChallengeEvents, (BaseDataTable), challengeCycles)

    const ChallengeCycle* GetChallengeCycle(std::string_view cycleId) const;
    bool ContainsReward(std::string_view rewardId) const;

    std::vector<ChallengeCycle> challengeCycles;
};

} // namespace plinkary
