#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

/// When the free coins were last collected.
struct UserBonus final : IProfileData {
    PV_RECORD(UserBonus, (IProfileData), freeCoins)

    struct FreeCoins {
        PV_RECORD(FreeCoins, (), (lastCollect, "lastCollect", AsTicks))

        DateTime lastCollect;
    };

    FreeCoins freeCoins;
};

} // namespace plinkary
