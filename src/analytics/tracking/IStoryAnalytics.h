#pragma once

#include "foundation/time/DateTime.h"

#include <string>

namespace plinkary {

/// What the story reports read of the player's story ladder. While nothing is bound, story events report nothing.
class IStoryAnalytics {
public:
    /// The level that the player is on.
    struct Level {
        /// From 0.
        int index = 0;
        /// Empty when the level names no configured entry.
        std::string categoryId;
        int answersRequired = 0;
        DateTime startedAt;
        int rerolls = 0;
        int completedTotal = 0;
        int completedToday = 0;
    };

    virtual ~IStoryAnalytics() = default;

    virtual Level CurrentLevel() const = 0;
};

} // namespace plinkary
