#pragma once

#include "foundation/json/RecordSlots.h"

#include <vector>

namespace plinkary {

/// Which records are saved, in order. Most of their types live on higher floors, so `app/` writes the lists.
struct SaveLayout {
    /// The layout that new `GlobalData` and `ProfileData` objects take.
    static SaveLayout& Current();

    std::vector<RecordSlot> globalRecords;
    std::vector<RecordSlot> profileRecords;
};

} // namespace plinkary
