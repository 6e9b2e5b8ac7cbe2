#pragma once

#include "engine/scene/Component.h"
#include "foundation/Signal.h"
#include "matches/manager/UserMatchCollection.h"
#include "round/match/MatchData.h"

#include <memory>
#include <string>
#include <vector>

namespace plinkary {

class AutoPlayer;
class BotTurns;
class FindMatches;
class GameData;
class GameEventManager;
class MatchCreator;
class MatchFetcher;
class MatchNotifications;
class PVGameDatabase;
class PlayerDetails;
class RemoteConfigOverrider;
class TurnSender;
class UserInfoManager;
class UserMatch;
class UserMatchData;
class UserProfile;

/// The one door to the player's matches. The matches themselves are in the saved `UserMatch`; a fetch or a bot's turn
/// replaces a match by another copy, so keep ids rather than matches.
class MatchManager final : public Component {
public:
    using MatchEvent = Signal<const MatchPtr&>;
    using RoundEvent = Signal<const MatchPtr&, const RoundPtr&>;

    MatchManager();
    ~MatchManager() override;

    std::shared_ptr<UserMatch> userMatch() const;
    std::shared_ptr<UserProfile> PlayerProfile() const;
    void SaveUserMatch() const;

    // Creation. A new match is "match_accepted", has its first round and holds copies of the profiles.

    /// When the players' versions differ, says so in a dialog and answers false.
    bool canBeCreateMatch(const Profile& opponent) const;
    MatchPtr CreateMatch(const Profile& opponent, const std::string& topicId, const std::string& ownerTopic);
    MatchPtr CreateMatchWithMineTopic(const Profile& opponent) { return CreateMatch(opponent, "", ""); }
    MatchPtr CreateMatchWithOpponentTopic(const Profile& opponent, const std::string& topic) {
        return CreateMatch(opponent, topic, opponent.id);
    }
    /// Against a random opponent or a bot, who has yet to answer: "match_pending" already when it is first saved.
    MatchPtr CreatePendingMatch(const Profile& opponent);
    MatchPtr CreateTournamentMatch(const Profile& opponent, const std::string& categoryId);
    /// For a time trial. It is not stored.
    MatchPtr CreateSoloMatch();
    /// Only a tournament match takes the category. Null when no round can be added.
    RoundPtr NewRound(MatchData& match, const std::string& categoryId = {});
    void AddUserMatch(MatchPtr match);

    // Queries. The lookups give null when there is no such match.

    MatchPtr FindMatch(const std::string& matchId) const;
    MatchPtr FindPlayingMatch(const std::string& matchId, bool checkVersion) const;
    MatchPtr FindPlayingMatchWithFriendId(const std::string& friendId, bool checkVersion) const;
    bool IsOwnerOfMatch(const MatchData& match) const;
    bool IsMatchAccepted(const std::string& matchId) const;
    /// Never null: a missing one is made and saved.
    std::shared_ptr<UserMatchData> GetUserMatch(const std::string& matchId) const;
    UserMatchCollection DisplayMatches() const;
    /// Whether a random search gives a simple bot; if not, whether it gives an AI bot.
    bool ShouldPlayWithBot() const;
    bool ShouldPlayWithNewBotAI() const;

    // The player's actions. They do nothing for an unknown id.

    void ResignMatch(const std::string& matchId);
    void AcceptMatch(const std::string& matchId);
    void RejectMatch(const std::string& matchId);

    // Turns.

    /// Writes the local player's turn into the round, without saving.
    static void SaveResult(MatchData& match, RoundData& round, std::vector<AnswerViewModel> answers,
                           BonusScoresList bonusScores, std::int64_t playTime);
    /// Saves that turn, reports it, and sends it when a person is to play next.
    void ProcessSubmitAnswer(MatchPtr match, RoundPtr round);
    /// Stores `newMatch` in place of `localMatch`, without saving, and reports the rounds that it completes.
    void ProcessSync(MatchPtr localMatch, MatchPtr newMatch);
    /// Reports a match that is over, the first time only.
    void InvokeCompleteMatch(MatchPtr match);

    // The backend and the bots.

    /// Whoever connects to the request's `OnSuccess` hears it after the merge.
    std::shared_ptr<FindMatches> FetchAllMatches();
    /// Whether the last fetch is recent enough to go by.
    bool Fetched() const;
    /// -1 for anybody but a bot.
    float GetBotResponseMinute(const std::string& id, bool isTournamentMatch) const;
    AutoPlayer& autoPlayer() const { return *_autoPlayer; }

    /// Replaces `gameModeMasterData` by copies of the configured modes.
    void LoadGameModes();
    GameModeData gameModeMasterData;

    MatchEvent onNewMatch;
    MatchEvent onCompleteMatch;
    /// Both players have played the round; the local player has played it.
    RoundEvent onCompleteRound;
    RoundEvent onCompleteTurn;
    MatchEvent onResignMatch;
    /// The local player has accepted or declined.
    MatchEvent onChallengeMatchUpdate;
    /// The matches have changed through a fetch or a bot's turn.
    Signal<> onFetchSuccess;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool IsPlaying(const MatchData& match, bool checkVersion) const;
    MatchPtr AddNewMatch(MatchPtr match, const std::string& categoryId);
    /// Once the end is marked as reported and saved.
    void ReportCompleteMatch(const MatchPtr& match);

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<RemoteConfigOverrider> _overrider{this};

    std::unique_ptr<MatchCreator> _creator;
    std::unique_ptr<AutoPlayer> _autoPlayer;
    std::unique_ptr<PlayerDetails> _playerDetails;
    std::unique_ptr<TurnSender> _sender;
    std::unique_ptr<MatchFetcher> _fetcher;
    std::unique_ptr<BotTurns> _botTurns;
    std::unique_ptr<MatchNotifications> _notifications;
};

} // namespace plinkary
