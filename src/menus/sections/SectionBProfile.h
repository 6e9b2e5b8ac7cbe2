#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

/// The page that the menu opens on for the rest of the day.
struct SectionBProfile final : IProfileData {
    PV_RECORD(SectionBProfile, (IProfileData), LastShowPageIndex, LastShowPageTime)

    /// -1 for none.
    int LastShowPageIndex = -1;
    /// When the index was last reset.
    DateTime LastShowPageTime;
};

} // namespace plinkary
