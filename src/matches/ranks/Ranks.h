#pragma once

#include "core/player/RankThresholds.h"

namespace plinkary {

struct UserExperience;

enum class ExperienceType { None, TimeTrial, Versus, Story };
PV_ENUM(ExperienceType, None, TimeTrial, Versus, Story)

struct RankUpReward {
    PV_RECORD(RankUpReward, (), id, quantity)

    /// An item id; empty for a rank that gives nothing.
    std::string id;
    int quantity = 0;
};

struct RankPageUnlock {
    PV_RECORD(RankPageUnlock, (), PageName, RankUnlock)

    std::string PageName;
    int RankUnlock = 0;
};

/// The experience curve, what each mode awards, and what each rank gives and opens.
struct Ranks final : RankThresholds {
    PV_RECORD(Ranks, (RankThresholds), maxRank, experienceGainPerType, multiplierMarks, xpRequired, rankUpReward,
              rankPageUnlock)

    struct ExperienceTypeGain {
        PV_RECORD(ExperienceTypeGain, (), type, value)

        ExperienceType type = ExperienceType::None;
        float value = 0;
    };

    /// From that rank on, each takes `multiplier` times the experience of the one before.
    struct MultiplierMark {
        PV_RECORD(MultiplierMark, (), activateRank, multiplier)

        int activateRank = 0;
        float multiplier = 1;
    };

    /// Extends `xpRequired` from the first mark to `maxRank`, and sums it into `totalXpRequired`.
    void GenerateAllXpRequired();

    float GetExperienceBasedOnType(ExperienceType type) const;
    /// Zero beyond the table.
    float GetTotalXpRequired(int currentRank) const;
    bool IsAtMaxRank(int currentRank) const { return std::ssize(totalXpRequired) - 1 == currentRank; }
    /// The share of the way to the next rank; 1 at the highest.
    float GetProgress(const UserExperience& experience) const;

    /// Null for a rank that gives nothing.
    const RankUpReward* GetRankUpReward(int currentRank) const;
    bool ContainsRewardByRankingUp(std::string_view rewardId) const { return GetRankToUnlockReward(rewardId) >= 0; }
    /// -1 when no rank gives it.
    int GetRankToUnlockReward(std::string_view rewardId) const;

    std::vector<std::string> GetListPageNameConfig() const;
    /// A page without an entry is locked at every rank.
    bool IsUnlockPage(std::string_view pageName, int currentRank) const;
    /// -1 for a page without an entry.
    int GetRankToUnlockPage(std::string_view pageName) const;

    int maxRank = 60;
    std::vector<ExperienceTypeGain> experienceGainPerType{{ExperienceType::TimeTrial, 30},
                                                          {ExperienceType::Versus, 40}};
    /// In ascending order of rank.
    std::vector<MultiplierMark> multiplierMarks{{7, 1.05f}, {13, 1.03f}, {25, 1.05f}, {35, 1.1f},
                                                {45, 1.2f}, {50, 1.25f}, {55, 1.3f},  {60, 100}};
    /// By rank: the experience from the rank before.
    std::vector<float> xpRequired;
    /// By rank.
    std::vector<RankUpReward> rankUpReward;
    std::vector<RankPageUnlock> rankPageUnlock;
};

} // namespace plinkary
