#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/collections/Lists.h"

namespace plinkary {

/// How far the player has come through the first-time experience.
class FTUEData final : public IProfileData {
public:
    PV_RECORD(FTUEData, (IProfileData), totalRound, totalRoundComplete, powerUpUnlocked, powerUpUnlockedDialogShown,
              ftueMatchIds, skipTutorial, tutorialVersion)

    bool IsPowerUpUnlock(std::string_view name) const { return Contains(powerUpUnlocked, name); }
    bool CheckInFTUEMatchs(std::string_view id) const { return Contains(ftueMatchIds, id); }

    /// Rounds created for the player.
    int totalRound = 0;
    /// Matches completed, despite the name.
    int totalRoundComplete = 0;
    /// Both hold names of `PowerUpType`.
    std::vector<std::string> powerUpUnlocked;
    std::vector<std::string> powerUpUnlockedDialogShown;
    std::vector<std::string> ftueMatchIds;
    bool skipTutorial = false;
    /// The app version that first ran the tutorial on this profile.
    std::string tutorialVersion;
};

} // namespace plinkary
