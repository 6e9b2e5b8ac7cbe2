#pragma once

#include "engine/device/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "round/powerups/PowerUpType.h"

#include <map>

namespace plinkary {

class FTUEData;
class GameData;
class LocalizationSystem;
class MatchData;
class PVGameDatabase;
class RemoteConfigOverrider;

/// A new player's first rounds: easy categories in a set order, and the power-ups unlocked one at a time.
class FTUESystem final : public Component {
public:
    /// Those of the current language, or else of the default one.
    const std::vector<std::string>& GetListFTUECategories() const;
    /// Whether tutorial categories remain; with `checkEqual`, also right after the last was handed out.
    bool IsUnderFTUECategories(bool checkEqual = false) const;
    /// Empty past the end of the list.
    std::string GetCurrentFTUECategoryId() const;
    /// Counts a round, and gives the category that follows that one; empty when none does.
    std::string GetNextFTUECategoryId(const std::string& currentId);
    /// -1 when it is not a tutorial category.
    int IndexOfCategory(const std::string& id) const;
    int GetTotalRoundCreated() const;

    void AddFTUEMatch(const std::string& matchId);
    /// While tutorial categories remain, every match is one; so is no match.
    bool IsFTUEMatch(const MatchData* match) const;
    /// Of the match in the in-memory cache.
    bool IsFTUEMatch() const;

    /// True for any power-up that the tutorial does not hold back.
    bool CheckHasUnlockPowerup(std::string_view powerupId) const;
    bool CheckWillShowUnlockPowerupDialog(PowerUpType type) const;
    bool CheckHasShowPowerupUnlockDialog(PowerUpType type) const;
    void SaveShowPowerupDialog(PowerUpType type);

private:
    void Start() override;
    void IntegrateTutorial();
    void UpdateInitialFTUECategories();
    void UpdateTotalRound();
    void CountCompletedMatch();
    FTUEData& Data() const;

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<RemoteConfigOverrider> _overrider{this};

    std::vector<std::string> _initialFTUECategories;
    std::map<SystemLanguage, std::vector<std::string>> _listFTUECategoriesByLanguage;
};

} // namespace plinkary
