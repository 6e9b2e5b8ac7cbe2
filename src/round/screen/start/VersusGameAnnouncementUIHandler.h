#pragma once

#include "round/screen/CoreGameUIHandler.h"

namespace plinkary {

class MatchData;
class PVGameDatabase;
class UIManager;

/// Opens each round of a topic match with its announcement.
class VersusGameAnnouncementUIHandler final : public CoreGameUIHandler {
public:
    bool PreStartGame() override;
    /// Announces the topic that the match's last round names, and starts the round afterwards.
    void ShowAnnouncementDialog(const MatchData& match);

private:
    void ShowDialog(const MatchData& match, const std::string& topicId);

    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
