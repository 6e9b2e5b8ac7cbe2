#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/time/TimeSpan.h"

namespace plinkary {

/// The bonus for a number of wins.
struct BonusCoins {
    int winNumber = 5;
    /// The wait before the next one, as hours:minutes:seconds.
    std::string time = "01:00:00";
    std::string bundleId;

    /// Logs an error and gives zero when `time` cannot be read.
    TimeSpan GetTimeSpan() const;

    PV_RECORD(BonusCoins, (), winNumber, time, bundleId)
};

/// The coins for watching an ad.
struct FreeCoins {
    /// The wait between two of them, as exactly "hh:mm:ss".
    std::string time;
    std::string bundleId;
    std::string rewardAdPlacement = "free_coin";

    /// Zero when `time` cannot be read.
    TimeSpan GetTimeSpan() const;

    PV_RECORD(FreeCoins, (), time, bundleId, rewardAdPlacement)
};

/// The exchange granted once, after a social login.
struct FacebookLoginBonus {
    std::string bundleId;

    PV_RECORD(FacebookLoginBonus, (), bundleId)
};

/// The bonuses of players who have played on at least `daysPlayed` days.
struct BonusConfigItem {
    int daysPlayed = 0;
    std::shared_ptr<BonusCoins> bonusCoins;
    std::shared_ptr<FreeCoins> freeCoins;

    PV_RECORD(BonusConfigItem, (), daysPlayed, (bonusCoins, "BonusCoins"), (freeCoins, "FreeCoins"))
};

/// The win bonus and the free coins, which change as a player stays longer.
struct BonusConfig final : BaseDataTable {
    std::vector<BonusConfigItem> configs;
    FacebookLoginBonus facebookLoginBonus;

    /// The latest stage reached, or else the earliest one. All three are null when there are no stages.
    const BonusConfigItem* GetBonusConfig(int daysPlayed) const;
    std::shared_ptr<BonusCoins> GetBonusCoins(int daysPlayed) const;
    std::shared_ptr<FreeCoins> GetFreeCoins(int daysPlayed) const;

    PV_RECORD(BonusConfig, (BaseDataTable), configs, (facebookLoginBonus, "FacebookLoginBonus"))
};

} // namespace plinkary
