/*
 * Brings news of opponents' turns to the player from three sources: pushes, bot turns played while
 * the game runs, and local notifications scheduled for AI bots. A push first causes a fetch, and
 * only its success opens the match or composes a toast from the fetched state. A tapped local
 * notification has the bot's turn played before the match opens. Toasts and screens wait in
 * coroutines for the menu, except the tournament toast, which is requested at once. Nothing is
 * heard before `Start` has made the connections.
 */
#include "matches/notifications/MatchNotifications.h"

#include "TranslationKeys/Common.h"
#include "backend/notifications/LocalNotificationManager.h"
#include "backend/players/UserInfoManager.h"
#include "backend/push/MessagePushSystem.h"
#include "backend/requests/MatchRequests.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "foundation/Log.h"
#include "matches/MatchServices.h"
#include "matches/bots/BotTurns.h"
#include "matches/manager/MatchManager.h"
#include "matches/manager/Opponent.h"
#include "matches/play/MatchScreens.h"
#include "matches/versions/VersionConfig.h"
#include "round/match/UserMatch.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"
#include "ui/toasts/InGameNotificationSystem.h"

#include <algorithm>
#include <utility>

namespace plinkary {

namespace {

// Both menu checks compare names with this one. If the menu's name changed without it, the waiting
// coroutines would never go on.
constexpr std::string_view menuName = "Game.SectionHolder";

} // namespace

void MatchNotifications::Start() {
    _pushSystem->AddPushListener(this);
    _botTurns.onTurnPlayed.Connect(this, &MatchNotifications::ShowInGameNotification);
    _localNotifications->OnNotifyDataChanged.Connect(this, &MatchNotifications::OnLocalNotificationReceived);
    // Asked once by hand, since the signal tells nothing of a notification that came before the
    // connection was made.
    OnLocalNotificationReceived();
}

void MatchNotifications::OnMessageReceived(const PushMessage& push) {
    const auto message = MatchMessage::Read(push.data);
    // A push without a version passes; one with a version that cannot be played here is dropped
    // before any fetch.
    if (!message || (message->multiplayerVersion && !IsCanPlayMathVersion(*_database, *message->multiplayerVersion))) {
        return;
    }
    // The lambda keeps copies, because `push` is only a reference and the answer comes later.
    _manager.FetchAllMatches()->OnSuccess.Connect(this, [this, message, wasTapped = push.notificationOpened] {
        if (wasTapped) {
            StartCoroutine(GotoMatch(message->matchId));
        } else if (auto told = AsItStands(*message)) {
            StartCoroutine(InGamePush(std::move(*told)));
        }
    });
}

// A push tells how the match stood when it was sent, in the sender's language: a turn toast could come for a match
// that the opponent has resigned since, and two pushes of one fetch would tell the same twice.
std::optional<MatchMessage> MatchNotifications::AsItStands(const MatchMessage& pushed) {
    const MatchPtr match = _manager.FindMatch(pushed.matchId);
    // Without the match or one of its players there is nothing to compose from, so the pushed text
    // is used as it came.
    if (!match || !match->GetUserPlayer() || !match->GetOpponentPlayer()) {
        return pushed;
    }
    // The local player has already answered and the opponent has not, so a "your turn" would be
    // out of date. A match that is over is still told.
    if (!match->isOver() && IsWaitingForOpponent(*match)) {
        return std::nullopt;
    }
    // Told as a bot's turn is: to the local player, of the opponent.
    MatchMessage now = MatchMessage::FromBot(*match, *_localization);
    now.avatarUrl = pushed.avatarUrl;
    // The round count keeps apart two turns with the same score: 1 : 1 in round 3 and 1 : 1 in
    // round 4 are both news.
    const std::string news = std::to_string(match->rounds.size()) + now.title + now.body;
    // Stores the new text and compares the old one in a single step. For two pushes about the same
    // state, the first finds an empty entry and is told, the second finds its own text and is not.
    if (std::exchange(_told[match->id], news) == news) {
        return std::nullopt;
    }
    return now;
}

void MatchNotifications::ShowInGameNotification(const MatchPtr& match) {
    if (match->IsTournamentMatch) {
        ShowTournamentNotification(match->id);
    } else {
        StartCoroutine(InGamePush(MatchMessage::FromBot(*match, *_localization)));
    }
}

void MatchNotifications::ShowTournamentNotification(const std::string& matchId) {
    // Stays silent when the tournament screen already shows this match.
    if (!_tournaments || _tournaments->IsShowingMatch(matchId)) {
        return;
    }
    _toasts->ShowDefault({
        .message = _localization->GetString(TranslationKeys::Common::notification_tournament_finish_body),
        .title = _localization->GetString(TranslationKeys::Common::notification_tournament_finish),
        .icon = _tournaments->NotificationIcon(),
        .onTap = {this, [this, matchId] { _tournaments->ShowMatch(matchId); }},
    });
}

void MatchNotifications::ReSchedulePushAllBotMatches() const {
    for (const MatchPtr& match : _manager.userMatch()->matches) {
        // Only a bot that still owes its turn is announced; a person's turn is announced by a
        // push.
        if (!match->isOver() && IsWaitingForOpponent(*match) && _userInfoManager->IsBotAI(OpponentId(*match))) {
            LocalPushFromBotAI(*match);
        }
    }
}

void MatchNotifications::LocalPushFromBotAI(const MatchData& match) const {
    MatchMessage message = MatchMessage::FromBot(match, *_localization);
    message.multiplayerVersion = _database->Get<MultiplayerConfig>()->OverridableVersion();
    const float minutes = _botTurns.GetBotResponseMinute(OpponentId(match), false);
    // The time counts from the local player's last change, not from now, so scheduling again later
    // does not put the turn off. A change at 12:00 with 7.5 minutes gives 12:07:30.
    _localNotifications->ScheduleWithData(match.id, message.title, message.body,
                                          _manager.GetUserMatch(match.id)->myLastUpdatTime.AddMinutes(minutes),
                                          NotificationAction::OpenMatchWithBot, message.ToData());
}

void MatchNotifications::OnLocalNotificationReceived() {
    _localNotifications->QueryForActionNotificationAction({this, &MatchNotifications::OnQueryForNotifyData});
}

void MatchNotifications::OnQueryForNotifyData(const ScheduleNotifyData& data) {
    if (data.actionType != NotificationAction::OpenMatchWithBot) {
        Log::Info("Local push, unimplemented action: {}", EnumName(data.actionType));
    } else if (const MatchPtr match = _manager.FindMatch(ValueOr(data.metadata, "matchId"))) {
        // The turn is played first, so that the screen opens on a match that already holds the
        // bot's answer. An id that is no longer known does nothing.
        _botTurns.PlayTurn(match);
        StartCoroutine(GotoMatch(match->id));
    }
}

// Takes the message by value: the coroutine outlives the call, and a reference could dangle by the
// time the menu appears.
Routine MatchNotifications::InGamePush(MatchMessage message) {
    co_await WaitUntil([this] { return IsMenuPresented(); });
    _toasts->Show<NotificationWithAvatar>(
        {.message = message.body, .title = message.title, .useDefaultIcon = true, .avatarUrl = message.avatarUrl});
}

// Content with a covered menu, unlike the toast, since it puts a screen of its own on top.
Routine MatchNotifications::GotoMatch(std::string matchId) {
    co_await WaitUntil([this] { return IsInMenuScene(); });
    PushMatchScreen(*_uiManager, _manager, matchId);
}

bool MatchNotifications::IsInMenuScene() const {
    return !_uiManager->PresentUIByLayer(Layers::Screens).empty() &&
           std::ranges::any_of(_uiManager->uiItems, [](const auto& item) { return item.first->Name == menuName; });
}

// Stricter than `IsInMenuScene`: the menu has to be among the presented items, not just among the
// existing ones.
bool MatchNotifications::IsMenuPresented() const {
    return std::ranges::any_of(_uiManager->PresentList(),
                               [](const BaseUI* ui) { return ui->Builder()->Name == menuName; });
}

} // namespace plinkary
