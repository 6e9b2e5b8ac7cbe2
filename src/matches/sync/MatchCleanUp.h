#pragma once

#include "engine/Object.h"
#include "round/match/MatchData.h"

namespace plinkary {

class BrainCloudSystem;
class MatchManager;

/// Removes old finished matches and settles abandoned ones. Its limits are preferences, which testers can change.
class MatchCleanUp final : public Object {
public:
    static constexpr char MAX_COMPLETED_MATCH_KEY[] = "MAX_COMPLETED_MATCH_KEY";
    static constexpr char MAX_DAY_TO_REMOVE_COMPLETED_MATCH_KEY[] = "MAX_DAY_TO_REMOVE_COMPLETED_MATCH_KEY";
    static constexpr char MAX_DAY_TO_REMOVE_COMPLETED_MATCH_AFTER_CLAIM_REWARD_KEY[] =
        "MAX_DAY_TO_REMOVE_COMPLETED_MATCH_AFTER_CLAIM_REWARD_KEY";

    explicit MatchCleanUp(MatchManager& manager) : _manager(manager) {}

    void CheckInactiveMatchForRemove() const;

private:
    void DeclareAbandoned(MatchData& match) const;
    void Remove(const MatchData& match, std::string_view reason) const;

    Inject<BrainCloudSystem> _brainCloud{this};
    MatchManager& _manager;
};

} // namespace plinkary
