#pragma once

#include "engine/scene/Component.h"
#include "matches/opponents/OpponentSelectionCell.h"

namespace plinkary {

class ChallengeEventSystem;
class UIManager;

/// Puts the challenge events into the opponent selection: the announced ones, then the running ones, each opening the
/// event's information when tapped.
class ChallengeEventCells final : public Component, public IChallengeEventCells {
public:
    std::vector<OpponentSelectionCell> EventCells() override;
    std::vector<Reward> ClaimAvailableReward() override;

private:
    Inject<ChallengeEventSystem> _system{this};
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
