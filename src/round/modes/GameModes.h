#pragma once

#include "round/modes/BaseGameMode.h"

#include <vector>

namespace plinkary {

/// Points by rarity, and the length of a round.
class ScoringMode final : public BaseGameMode {
public:
    PV_RECORD(ScoringMode, (BaseGameMode), scores, scaleValue, timeInARound)

    struct ScoreModel {
        PV_RECORD(ScoreModel, (), rarity, score)

        int rarity = 0;
        int score = 0;
    };

    /// 0 for a rarity without a row.
    int GetScoreWithRarity(int rarity) const;

    std::vector<ScoreModel> scores{{0, 10}, {1, 20}, {2, 30}, {3, 40}};
    int scaleValue = 1;
    /// In seconds.
    int timeInARound = 45;
};

/// Each answer counts one and buys time. All its times are in seconds.
class TimeTrialMode final : public BaseGameMode {
public:
    PV_RECORD(TimeTrialMode, (BaseGameMode), bonuses, startRoundDuration, timeToNextCategory, extraTimePowerupUseCount)

    struct TimeTrialModel {
        PV_RECORD(TimeTrialModel, (), rarity, bonusTime)

        int rarity = 0;
        int bonusTime = 0;
    };

    /// 0 for a rarity without a row.
    int GetTimeBonusWithRarity(int rarity) const;

    std::vector<TimeTrialModel> bonuses{{0, 2}, {1, 4}, {2, 5}, {3, 6}};
    int startRoundDuration = 15;
    int timeToNextCategory = 10;
    int extraTimePowerupUseCount = 1;
};

/// Extra points for the answers of a round's first seconds.
class QuickDrawBonusMode final : public BaseGameMode {
public:
    PV_RECORD(QuickDrawBonusMode, (BaseGameMode), bonusDuration, bonusPoints)

    /// In seconds.
    float bonusDuration = 0;
    /// By the order of the answers; the last entry repeats.
    std::vector<int> bonusPoints{5, 3, 1, 1};
};

/// Extra points for an unbroken streak of valid answers.
class ComboBonusMode final : public BaseGameMode {
public:
    PV_RECORD(ComboBonusMode, (BaseGameMode), pointForInitial, pointForSubsequent)

    int pointForInitial = 0;
    int pointForSubsequent = 0;
};

/// A meter that valid answers fill and time drains. Its level pays a share of each answer's score on top.
class ArcadeComboBonusMode final : public BaseGameMode {
public:
    PV_RECORD(ArcadeComboBonusMode, (BaseGameMode), listMultiplierValue, maxMultiplierValue,
              correctAnswerIncreaseAmount, decayRateMin, decayRateMax, incorrectValueBreak)

    /// The entry of that level; a full meter keeps the last one. All three give 0 for an empty list.
    float GetMultiplier(int combo) const;
    float GetMultiplierMin() const { return GetMultiplier(0); }
    float GetMultiplierMax() const { return GetMultiplier(static_cast<int>(listMultiplierValue.size())); }

    std::vector<float> listMultiplierValue;
    float maxMultiplierValue = 1;
    float correctAnswerIncreaseAmount = 0;
    float decayRateMin = 0;
    float decayRateMax = 0;
    bool incorrectValueBreak = false;
};

/// Extra points for the share of the category's answers that were found.
class PrecisionBonusMode final : public BaseGameMode {
public:
    PV_RECORD(PrecisionBonusMode, (BaseGameMode), scoreRanges)

    /// In per cent, from `min` up to but not including `max`.
    struct PrecisionRange {
        PV_RECORD(PrecisionRange, (), min, max, score)

        float min = 0;
        float max = 0;
        int score = 0;
    };

    std::vector<PrecisionRange> scoreRanges{{25, 50, 1}, {50, 80, 2}, {80, 100, 3}, {100, 101, 4}};
};

/// One round of the match is played to a letter. The choice is saved here, so the opponent plays the same one.
class LetterRoundBonusMode : public BaseGameMode {
public:
    PV_RECORD(LetterRoundBonusMode, (BaseGameMode), letter, letterRoundIndex)

    std::string letter;
    /// From 0; -1 until chosen. It may come from the other player, so check it before indexing.
    int letterRoundIndex = -1;
};

/// A letter round in an ordinary category, where answers with the letter score more.
class FreeStyleLetterRoundMode : public LetterRoundBonusMode {
public:
    PV_RECORD(FreeStyleLetterRoundMode, (LetterRoundBonusMode), overrideScoreForMatchingLetter)

    int overrideScoreForMatchingLetter = 50;
};

/// The free-style letter round as the word-list tool plays it.
class FreeStyleLetterRoundWordListMode final : public FreeStyleLetterRoundMode {
public:
    PV_RECORD(FreeStyleLetterRoundWordListMode, (FreeStyleLetterRoundMode), enabled)

    bool enabled = true;
};

/// Reports each answer to the word-list tool.
class DebugWordToolMode final : public BaseGameMode {
    PV_RECORD(DebugWordToolMode, (BaseGameMode))
};

/// A marker without a handler.
class BonusRoundMode final : public BaseGameMode {
    PV_RECORD(BonusRoundMode, (BaseGameMode))
};

/// A marker without a handler.
class StoryMode final : public BaseGameMode {
    PV_RECORD(StoryMode, (BaseGameMode))
};

} // namespace plinkary
