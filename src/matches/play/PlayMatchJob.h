#pragma once

#include "core/jobs/Job.h"

#include <map>
#include <string>

namespace plinkary {

class MatchManager;
class UIManager;

/// Opens a match's screen once the opponent's turn has arrived. The job ends at once; the wait goes on without it.
class PlayMatchJob final : public Job {
public:
    static constexpr char KEY_MATCH_ID[] = "matchId";
    static constexpr char ACTION_NAME[] = "PlayMatch";

    explicit PlayMatchJob(std::map<std::string, std::string> data) : _data(std::move(data)) {}

private:
    void Execute() override;

    Inject<MatchManager> _matchManager{this};
    Inject<UIManager> _uiManager{this};
    std::map<std::string, std::string> _data;
};

} // namespace plinkary
