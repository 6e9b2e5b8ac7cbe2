/*
 * Exchanges friend requests and answers as backend events, and keeps the unsettled ones in the
 * player's save. Incoming events go from GetEvents through ProcessEvent to the handler for their
 * type, and are then deleted at the backend. A request is answered at once where the saved state
 * decides it, and otherwise put to the player. Accepting ends in FriendManager::AddFriend, which
 * also removes the requests stored for that player.
 */
#include "matches/friends/FriendRequests.h"

#include "TranslationKeys/Friend.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/ReplyReader.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/player/AccountRecords.h"
#include "core/saves/GameData.h"
#include "matches/friends/FriendEvents.h"
#include "matches/friends/FriendManager.h"
#include "matches/friends/LoggedReply.h"
#include "platform/backend/IBackendClient.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace plinkary {

namespace {

// The pointer leads into the vector, so it is valid only until an entry is added or erased.
template <class Request>
Request* FindRequest(std::vector<Request>& requests, const std::string& friendId) {
    const auto found = std::ranges::find(requests, friendId, &Profile::id);
    return found == requests.end() ? nullptr : &*found;
}

/// Null when the sender wrote something else.
template <class Data>
std::shared_ptr<Data> DataOf(const EventData& event) {
    return JsonExtensions::JsonTo<Data>(event.eventData.dump());
}

// Only the id comes from the event itself. The name, avatar and social id are whatever the sender
// wrote.
Profile SenderOf(const EventData& event, const FriendRequestData& data) {
    return {.id = event.fromPlayerId,
            .name = data.name,
            .avatar = data.avatar,
            .socialId = data.socialId,
            .authName = AuthName::Anonymous};
}

} // namespace

// Sends only when no friendship or request in either direction is stored. A rejected request stays
// stored as Ignored, so it keeps blocking a new one until it is deleted.
void FriendRequests::SendFriendRequest(const std::string& friendId) {
    if (_friends.IsFriended(friendId)) {
        Log::Error("Already friended");
    } else if (const OutRequestFriend* const sent = FindOutRequest(friendId)) {
        Log::Error(sent->state == OutRequestState::Ignored ? "Already ignored" : "Already sent");
    } else if (FindInRequest(friendId)) {
        // A request both ways is left for the player to accept; this line says so, word for word.
        Log::Error("TODO: Accept friend request here");
    } else {
        // The request is recorded only once the backend has returned its event id. A failed send
        // leaves no record, so it can be tried again.
        const auto onSent = [this, friendId](const std::string& reply) {
            if (const auto event = ReadReplyData<BC_Response<SendEventResponse>>(reply)) {
                AddOutRequest(friendId, event->evId);
            } else {
                Log::Error("Can not parse response");
            }
        };
        _brainCloud->BrainCloud().SendEvent(friendId, EventTypes::FriendRequest, Serialize(AboutMe()),
                                            LoggedReply("Send", {this, onSent}));
    }
}

void FriendRequests::SendConfirmFriendRequest(const std::string& requesterId, bool accept) const {
    FriendConfirmData answer{AboutMe(), accept};
    // Replaces the plain name from AboutMe, which a request carries, with the display name.
    answer.name = _userInfoManager->Mine()->profile->GetDisplayName();
    _brainCloud->BrainCloud().SendEvent(requesterId, EventTypes::FriendConfirm, Serialize(answer),
                                        LoggedReply("Confirm"));
}

void FriendRequests::GetEvents() {
    const auto onReply = [this](const std::string& reply) {
        const auto events = ReadReplyData<GetEventResponse>(reply);
        if (!events) {
            Log::Error("Can not parse response");
            return;
        }
        for (const EventData& event : events->incoming_events) {
            ProcessEvent(event);
        }
    };
    _brainCloud->BrainCloud().GetEvents(LoggedReply("Check", {this, onReply}));
}

void FriendRequests::ProcessEvent(const EventData& event) {
    if (event.eventType == EventTypes::FriendRequest) {
        ProcessFriendRequest(event);
    } else if (event.eventType == EventTypes::FriendConfirm) {
        ProcessFriendConfirm(event);
    } else {
        // Returns before the deletion, so events of other types stay at the backend.
        return;
    }
    // Also reached when the handler could not parse the event or refused it. Otherwise the same
    // event would come back with the next GetEvents.
    DeleteEvent(event.evId);
}

void FriendRequests::ProcessFriendRequest(const EventData& event) {
    const auto data = DataOf<FriendRequestData>(event);
    if (!data) {
        Log::Error("Can not parse friend request");
        return;
    }
    const Profile requester = SenderOf(event, *data);
    if (_friends.IsFriended(requester.id)) {
        // The sender may not know of the friendship yet, so they still get a positive answer.
        SendConfirmFriendRequest(requester.id, true);
        Log::Info("Already friended");
        return;
    }
    if (const InRequestFriend* const earlier = FindInRequest(requester.id)) {
        // An earlier rejection stands: the sender is turned down again without a dialog.
        if (earlier->state == InRequestState::Ignored) {
            SendConfirmFriendRequest(requester.id, false);
            Log::Info("Already ignore him");
            return;
        }
        // A repeated request replaces the waiting one. This erases the entry that `earlier` points
        // to, so it must not be used afterwards.
        DeleteInRequest(requester.id, true);
    }
    const OutRequestFriend* const sent = FindOutRequest(requester.id);
    // Both players have asked each other, so no question is needed. If this player's own request
    // was rejected before, its state is Ignored and the dialog is shown instead.
    if (sent && sent->state == OutRequestState::RequestSent) {
        Accept(requester);
    } else {
        Ask(requester);
    }
}

void FriendRequests::Ask(const Profile& requester) {
    // Holds the id by value, since the button is pressed after the caller's profile is gone. The
    // stored Ignored state is what answers this player's later requests.
    const auto reject = [this, id = requester.id] {
        SendConfirmFriendRequest(id, false);
        AddInRequest(id, InRequestState::Ignored);
    };
    const auto question = StandardConfirm::MakeYesNo(
        _localization->GetString(TranslationKeys::Friend::request_header),
        _localization->GetString(TranslationKeys::Friend::request_message, requester.GetDisplayName()),
        {this, [this, requester] { Accept(requester); }}, {this, reject});
    _uiManager->Show<StandardConfirmDialog>(question)->SetAnalyticName("FriendRequestDialog");
}

// Deletes no requests itself, because AddFriend clears both directions.
void FriendRequests::Accept(const Profile& requester) {
    SendConfirmFriendRequest(requester.id, true);
    _friends.AddFriend(requester, true);
}

void FriendRequests::ProcessFriendConfirm(const EventData& event) {
    const auto data = DataOf<FriendConfirmData>(event);
    if (!data) {
        Log::Error("Can not parse friend confirm data");
        return;
    }
    // Anybody can send a confirmation: without this, anybody could make themselves a friend.
    if (!FindOutRequest(event.fromPlayerId)) {
        return;
    }
    const Profile sender = SenderOf(event, *data);
    // Accepting removes the sent request, so a second confirmation stops at the check above.
    // Rejecting only marks it, and that check disregards the state, so the same player can still
    // accept later.
    if (data->accept) {
        _friends.AddFriend(sender, true);
    } else {
        IgnoreOutRequest(sender.id);
    }
    // The leading space joins it to the name: "Sam" gives "Sam and you are friends now".
    const char* const outcome = data->accept ? " and you are friends now" : " reject your request";
    _uiManager->Show<StandardInformationDialog>(StandardInformation::MakeOk("", sender.GetDisplayName() + outcome));
}

// Empties the event's data but leaves the event in place, unlike DeleteEvent.
void FriendRequests::CancelEvent(const std::string& eventId) const {
    _brainCloud->BrainCloud().UpdateIncomingEventData(eventId, "{}", LoggedReply("Cancel"));
}

void FriendRequests::DeleteEvent(const std::string& eventId) const {
    _brainCloud->BrainCloud().DeleteIncomingEvent(eventId, LoggedReply("Delete"));
}

// The state starts as RequestSent, which ProcessFriendRequest takes as consent. Duplicates are not
// checked for here.
void FriendRequests::AddOutRequest(const std::string& friendId, const std::string& eventId) const {
    Stored().outRequestFriends.push_back({{.id = friendId}, eventId});
    Stored().Save();
}

void FriendRequests::AddInRequest(const std::string& friendId, InRequestState state) const {
    Stored().inRequestFriends.push_back({{.id = friendId}, state});
    Stored().Save();
}

void FriendRequests::IgnoreOutRequest(const std::string& friendId) const {
    if (OutRequestFriend* const request = FindOutRequest(friendId)) {
        request->state = OutRequestState::Ignored;
        Stored().Save();
    }
}

// Removes every entry with the id, and does nothing for an unknown one. Pass false for `thenSave`
// when the caller saves afterwards.
void FriendRequests::DeleteOutRequest(const std::string& friendId, bool thenSave) const {
    std::erase_if(Stored().outRequestFriends, [&](const Profile& request) { return request.id == friendId; });
    if (thenSave) {
        Stored().Save();
    }
}

void FriendRequests::DeleteInRequest(const std::string& friendId, bool thenSave) const {
    std::erase_if(Stored().inRequestFriends, [&](const Profile& request) { return request.id == friendId; });
    if (thenSave) {
        Stored().Save();
    }
}

// The social id comes from the saved Facebook profile, not from the player's own profile.
FriendRequestData FriendRequests::AboutMe() const {
    const auto me = _userInfoManager->Mine()->profile;
    return {
        .name = me->name, .avatar = me->avatar, .socialId = _gameData->GetProfileData<UserFacebookProfile>()->user_id};
}

OutRequestFriend* FriendRequests::FindOutRequest(const std::string& friendId) const {
    return FindRequest(Stored().outRequestFriends, friendId);
}

InRequestFriend* FriendRequests::FindInRequest(const std::string& friendId) const {
    return FindRequest(Stored().inRequestFriends, friendId);
}

// The reference outlasts the shared pointer used here, so it relies on the save system to keep the
// object alive.
UserFriends& FriendRequests::Stored() const {
    return *_gameData->GetProfileData<UserFriends>();
}

} // namespace plinkary
