/*
 * Takes the pending deep link through a chain of checks, a question to the player and the start of
 * a match. ProcessDeepLinkFriend drops the player's own link, then compares versions, then the
 * age, and a link that fails goes no further. The inviter's profile is fetched for the dialog, and
 * fetched again once the player accepts. The requests and the dialog answer later, so the ids
 * travel through the callbacks as copies.
 */
#include "menus/links/FriendChallengeLinks.h"

#include "TranslationKeys/Common.h"
#include "TranslationKeys/Dialog.h"
#include "TranslationKeys/Friend.h"
#include "backend/links/DeepLinkReceiver.h"
#include "backend/players/UserInfoManager.h"
#include "backend/versions/Version.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "foundation/text/Numbers.h"
#include "matches/friends/FriendManager.h"
#include "matches/manager/MatchManager.h"
#include "matches/play/MatchScreens.h"
#include "round/match/MatchData.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class ResultScreen;

namespace {

constexpr char expiredMessage[] = "Expired challenge! Please request another link from your friend";

// A missing key reads as an empty string, so callers need no test of their own.
std::string ValueOf(const LinkParams& link, const std::string& key) {
    const auto found = link.find(key);
    return found == link.end() ? std::string() : found->second;
}

} // namespace

bool FriendChallengeLinks::HasDeepLnk() {
    return !DeepLinkReceiver::DeepLinks().empty();
}

void FriendChallengeLinks::ProcessDeepLink() {
    if (!HasDeepLnk()) {
        return;
    }
    // Forgotten first, so that a link that fails on the way is not tried again at every pass.
    const LinkParams link = std::exchange(DeepLinkReceiver::DeepLinks(), {});
    // A link of another kind has already been taken out of the receiver and is dropped here
    // without a message.
    if (ValueOf(link, "f") == "friend") {
        ProcessDeepLinkFriend(link);
    }
}

std::optional<std::int64_t> FriendChallengeLinks::LinkAge(std::string_view linkTime, std::int64_t nowMinutes) {
    const std::optional<std::int64_t> made = ParseInt64(linkTime);
    std::int64_t age = 0;
    // The builtin reports a difference that does not fit: with now at 1000, a link time of 990
    // gives 10, while the lowest 64-bit number gives none.
    if (!made || __builtin_sub_overflow(nowMinutes, *made, &age)) {
        return std::nullopt;
    }
    return age;
}

void FriendChallengeLinks::ProcessDeepLinkFriend(const LinkParams& link) {
    const std::string id = ValueOf(link, "id");
    const std::string time = ValueOf(link, "time");
    const std::string topic = ValueOf(link, "topic");
    // The player's own link ends with a log line and no dialog.
    if (id == _userInfoManager->Mine()->profile->id) {
        Log::Error("This is your link");
        return;
    }

    const std::string friendVersion = ValueOf(link, "multiplayer_version");
    const std::string myVersion = _database->Get<MultiplayerConfig>()->OverridableVersion();
    Log::Info("Friend version: {}, My version: {}", friendVersion, myVersion);
    // The side with the lower version is the one to update. If the friend's is higher, this player
    // is offered the download page; if it is lower, the dialog says that the friend must update.
    // Equal versions alone go on, and since this comes before the age, an old link of another
    // version gets the update message.
    if (const PV::Version theirs(friendVersion), mine(myVersion); theirs > mine) {
        _uiManager->Show<StandardConfirmDialog>(StandardConfirm::MakeYesNo(
            "", _localization->GetString(TranslationKeys::Dialog::update_required_message),
            {this, [this] { Device::Get().OpenUrl(_database->Get<GeneralConfig>()->androidUrl); }}));
        return;
    } else if (theirs < mine) {
        UIManagerExtension::ShowBuiltInDialog(
            *_uiManager,
            {.message = _localization->GetString(TranslationKeys::Dialog::update_required_message_to_friend),
             .displayIcon = true,
             .displayButton = true});
        return;
    }

    // Whole minutes, the unit in which the link's time is read; both sides must keep to it for the
    // difference to mean anything.
    const std::int64_t now = TimeSystem::Now().Ticks() / TimeSpan::TicksPerMinute;
    const std::optional<std::int64_t> age = LinkAge(time, now);
    // The limit itself counts as expired: with a timeout of 60, an age of 59 passes and 60 does
    // not.
    if (!age || *age >= _database->Get<MultiplayerConfig>()->challengeTimeOut) {
        if (!age) {
            Log::Warning("A challenge link with an unreadable time: {}", time);
        }
        UIManagerExtension::ShowBuiltInDialog(*_uiManager,
                                              {.message = expiredMessage, .displayIcon = true, .displayButton = true});
        return;
    }
    // The dialog shows the inviter's name and avatar, so it waits for the profile; a failed
    // request is logged and nothing opens.
    _userInfoManager->RequestUserInfo(
        id, {this, [this, id, topic](const UserInfoPtr& info) { ShowChallenge(*info->profile, id, topic); }},
        {this, [](const std::string& error) { Log::Error("{}", error); }});
}

// The ids are copied into onAccept, because the dialog stays open after this call has returned. No
// action is set for a refusal.
void FriendChallengeLinks::ShowChallenge(const Profile& inviter, std::string opponentId, std::string topicId) {
    StandardConfirm dialog{
        .header = _localization->GetString(TranslationKeys::Friend::challenge_header),
        .message = _localization->GetString(TranslationKeys::Friend::challenge_message, inviter.name),
        .iconName = inviter.avatar,
        .profile = inviter,
        .textAccept = _localization->GetString(TranslationKeys::Common::accept_text),
        .textReject = _localization->GetString(TranslationKeys::Common::reject_text),
        .onAccept = {this, [this, opponentId, topicId] { AcceptMatch(opponentId, topicId); }},
    };
    _uiManager->Show<StandardConfirmDialog>(std::move(dialog));
}

void FriendChallengeLinks::AcceptMatch(const std::string& opponentId, const std::string& topicId) {
    if (!_friendManager->IsFriended(opponentId)) {
        _friendManager->AddFriend(opponentId);
    }
    // The dialog handed on just the ids, so the profile is asked for anew.
    _userInfoManager->RequestUserInfo(opponentId, {this, [this, topicId](const UserInfoPtr& info) {
                                                       StartMatchWithFriend(*info->profile, topicId);
                                                   }});
}

void FriendChallengeLinks::StartMatchWithFriend(const Profile& opponent, const std::string& topicId) {
    // A match already running with this friend is opened as it is, and the topic of the link is
    // then not used.
    MatchPtr match = _matchManager->FindPlayingMatchWithFriendId(opponent.id, true);
    if (!match) {
        match = _matchManager->CreateMatchWithOpponentTopic(opponent, topicId);
    }
    // Without a match there is no id to open, and the player stays where they are.
    if (match) {
        GotoResultScreen(match->id);
    }
}

void FriendChallengeLinks::GotoResultScreen(const std::string& matchId) {
    _uiManager->PushScreen<ResultScreen>(ResultScreenParameter{.matchId = matchId});
}

} // namespace plinkary
