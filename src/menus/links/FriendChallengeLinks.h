#pragma once

#include "backend/links/UriHelper.h"
#include "engine/Object.h"

#include <optional>

namespace plinkary {

class FriendManager;
class LocalizationSystem;
class MatchManager;
class PVGameDatabase;
class UIManager;
class UserInfoManager;
struct Profile;

/// Turns a friend's invitation link into a match: checks that it is someone else's, of the same multiplayer version and
/// still fresh, asks the player, and opens the match with the inviter, a running one if there is one.
class FriendChallengeLinks final : public Object {
public:
    static bool HasDeepLnk();
    /// Handles the pending link, whatever it is, and forgets it.
    void ProcessDeepLink();

    /// Minutes since the link was made; none when its time cannot be read or lies too far off to subtract.
    static std::optional<std::int64_t> LinkAge(std::string_view linkTime, std::int64_t nowMinutes);

private:
    void ProcessDeepLinkFriend(const LinkParams& link);
    void ShowChallenge(const Profile& inviter, std::string opponentId, std::string topicId);
    void AcceptMatch(const std::string& opponentId, const std::string& topicId);
    void StartMatchWithFriend(const Profile& opponent, const std::string& topicId);
    void GotoResultScreen(const std::string& matchId);

    Inject<UIManager> _uiManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<FriendManager> _friendManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<LocalizationSystem> _localization{this};
};

} // namespace plinkary
