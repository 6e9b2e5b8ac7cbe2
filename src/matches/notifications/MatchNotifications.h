#pragma once

#include "backend/push/IPushListener.h"
#include "engine/Object.h"
#include "matches/notifications/MatchMessage.h"
#include "round/match/MatchData.h"

#include <map>
#include <optional>
#include <string>

namespace plinkary {

class BotTurns;
class ITournamentMatches;
class InGameNotificationSystem;
class LocalNotificationManager;
class LocalizationSystem;
class MatchManager;
class MessagePushSystem;
class PVGameDatabase;
struct ScheduleNotifyData;
class UIManager;
class UserInfoManager;

/// Tells the player that an opponent has played: by a toast in the game, and by the device while the game is away.
class MatchNotifications final : public Object, public IPushListener {
public:
    MatchNotifications(MatchManager& manager, BotTurns& botTurns) : _manager(manager), _botTurns(botTurns) {}

    void Start();
    /// Has the device announce the turns that the AI bots owe.
    void ReSchedulePushAllBotMatches() const;

    void OnTokenReceived(const std::string&) override {}
    void OnMessageReceived(const PushMessage& push) override;

private:
    /// What to tell of a pushed match now that the fetch has brought it; nothing when that is no news.
    std::optional<MatchMessage> AsItStands(const MatchMessage& pushed);
    void ShowInGameNotification(const MatchPtr& match);
    void ShowTournamentNotification(const std::string& matchId);
    void LocalPushFromBotAI(const MatchData& match) const;
    void OnLocalNotificationReceived();
    void OnQueryForNotifyData(const ScheduleNotifyData& data);
    // Both wait for the menu, so that they interrupt neither start-up nor a round.
    Routine InGamePush(MatchMessage message);
    Routine GotoMatch(std::string matchId);
    /// Also while another screen covers the menu.
    bool IsInMenuScene() const;
    bool IsMenuPresented() const;

    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<InGameNotificationSystem> _toasts{this};
    Inject<LocalNotificationManager> _localNotifications{this};
    Inject<MessagePushSystem> _pushSystem{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<ITournamentMatches> _tournaments{this};
    MatchManager& _manager;
    BotTurns& _botTurns;
    /// The last round count, title and body told of each match.
    std::map<std::string, std::string> _told;
};

} // namespace plinkary
