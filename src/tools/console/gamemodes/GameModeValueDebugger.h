#pragma once

#include "foundation/json/Record.h"
#include "round/modes/GameModes.h"

#include <memory>
#include <optional>

namespace plinkary {

class MatchManager;

struct GeneralDebugData {
    PV_RECORD(GeneralDebugData, (), scores, timeInRound)
    std::vector<ScoringMode::ScoreModel> scores{{0, 10}, {1, 20}, {2, 30}, {3, 40}};
    int timeInRound = 45;
};

struct BonusLetterRoundDebugData {
    PV_RECORD(BonusLetterRoundDebugData, (), roundIndex, chosenLetter)
    /// Zero-based; -1 for none.
    int roundIndex = 0;
    std::optional<std::string> chosenLetter;
};

struct QuickDrawBonusDebugData {
    PV_RECORD(QuickDrawBonusDebugData, (), bonusDuration, bonusPoints)
    float bonusDuration = 0;
    std::vector<int> bonusPoints{5, 3, 1, 1};
};

struct PrecisionBonusDebugData {
    PV_RECORD(PrecisionBonusDebugData, (), scoreRanges)
    std::vector<PrecisionBonusMode::PrecisionRange> scoreRanges{{25, 50, 1}, {50, 80, 2}, {80, 100, 3}, {100, 101, 4}};
};

struct ComboBonusDebugData {
    PV_RECORD(ComboBonusDebugData, (), pointForInitial, pointForSubsequent)
    int pointForInitial = 0;
    int pointForSubsequent = 0;
};

/// The testers' own values for the game modes' numbers.
struct GameModeValueDebugData {
    PV_RECORD(GameModeValueDebugData, (), general, bonusLetterRound, quickDraw, precision, comboBonus)
    GeneralDebugData general;
    BonusLetterRoundDebugData bonusLetterRound;
    QuickDrawBonusDebugData quickDraw;
    PrecisionBonusDebugData precision;
    ComboBonusDebugData comboBonus;
};

/// Keeps the testers' values in the preferences and, while switched on, puts them into the master game modes at
/// each start and each save.
class GameModeValueDebugger {
public:
    static constexpr char KEY_DEBUGGER_ENABLE[] = "GameModeValueDebuggerEnable";
    static constexpr char KEY_DEBUGGER_DATA[] = "GameModeValueDebugData";

    static GameModeValueDebugger& Get();

    bool enabled() const;
    void setEnabled(bool enabled);

    /// False without stored values, or with values that do not read.
    bool LoadFromDisk();
    void Save() const;
    void CreateNewDebugData(const MatchManager& matchManager);
    void Apply(MatchManager& matchManager) const;
    /// For start-up, after the master list has been made.
    void ApplyAtStartUp(MatchManager& matchManager);

    std::shared_ptr<GameModeValueDebugData> debugData;
};

} // namespace plinkary
