#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// How many topics a player may follow at once.
class FollowedCategoryConfig final : public BaseDataTable {
public:
    PV_RECORD(FollowedCategoryConfig, (BaseDataTable), maxFollowedCategory)

    int maxFollowedCategory = 0;
};

} // namespace plinkary
