#pragma once

#include "core/exchange/Reward.h"
#include "foundation/Callback.h"

#include <string>
#include <vector>

namespace plinkary {

class Node;

/// One entry of the opponent selection's list.
struct OpponentSelectionCell {
    /// The name of its template. A root that is a `TapArea` takes the taps; `OpponentCellClips` bring it in and out.
    std::string identifier;
    Callback<> onClick{};
    /// Fills a view, which may have shown another entry before.
    Callback<Node&> onDisplay{};
};

/// What the challenge events add to the opponent selection. It may be unbound.
class IChallengeEventCells {
public:
    virtual ~IChallengeEventCells() = default;
    /// The announced events, then the running ones.
    virtual std::vector<OpponentSelectionCell> EventCells() = 0;
    /// Grants the rewards of the objectives reached since the last call.
    virtual std::vector<Reward> ClaimAvailableReward() = 0;
};

} // namespace plinkary
