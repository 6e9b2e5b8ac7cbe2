#pragma once

#include "core/config/BaseRecord.h"

#include <memory>

namespace plinkary {

/// The numbers of one game mode; its handler holds the logic. A match carries its own copy of each mode it uses.
class BaseGameMode : public BaseRecord {
public:
    PV_RECORD(BaseGameMode, (BaseRecord), enable)
    PV_RECORD_TRAITS(NullWhenUnreadable)

    /// The only modes that a saved or received match can name.
    static void RegisterSubtypes();

    /// Whether a new match gets this mode without the player choosing it.
    bool enable = false;
};

using GameModePtr = std::shared_ptr<BaseGameMode>;

/// A copy of the same kind that shares nothing with the original.
GameModePtr CopyOf(const GameModePtr& mode);

} // namespace plinkary
