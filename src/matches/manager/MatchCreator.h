#pragma once

#include "engine/Object.h"
#include "matches/rounds/RoundCreator.h"
#include "round/match/MatchData.h"

#include <string>

namespace plinkary {

class GameData;
class LocalizationSystem;
class PVGameDatabase;
class UIManager;
class UserInfoManager;

/// Makes new match records and their rounds. Storing a match is left to the caller.
class MatchCreator final : public Object {
public:
    bool canBeCreateMatch(const Profile& opponent) const;
    /// A versus match, still without a round.
    MatchPtr AddMatchInformation(const Profile& opponent, const std::string& topicId,
                                 const std::string& ownerTopic) const;
    MatchPtr CreateSoloMatch() const;
    RoundPtr NewRound(MatchData& match, const std::string& categoryId);

private:
    /// A match gets copies of the profiles, because the backend's player details are written into them.
    std::shared_ptr<Profile> CopyOfMyProfile() const;
    void MakeMine(MatchData& match) const;
    std::string DeviceVersion() const;

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<LocalizationSystem> _localization{this};
    RoundCreator _roundCreator;
};

} // namespace plinkary
