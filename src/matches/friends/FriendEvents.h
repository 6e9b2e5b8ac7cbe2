#pragma once

#include "backend/requests/Replies.h"
#include "foundation/json/Json.h"
#include "foundation/json/Record.h"

#include <string>
#include <vector>

// The backend events by which two players become friends.

namespace plinkary {

namespace EventTypes {
inline constexpr char FriendRequest[] = "FriendRequest";
inline constexpr char FriendConfirm[] = "FriendConfirm";
} // namespace EventTypes

struct FriendRequestData {
    PV_RECORD(FriendRequestData, (), name, avatar, socialId)

    std::string name;
    std::string avatar;
    std::string socialId;
};

struct FriendConfirmData : FriendRequestData {
    PV_RECORD(FriendConfirmData, (FriendRequestData), accept)

    bool accept = false;
};

struct SendEventResponse {
    PV_RECORD(SendEventResponse, (), evId)

    std::string evId;
};

/// An incoming event. The backend vouches for the sender, but not for `eventData`.
struct EventData {
    PV_RECORD(EventData, (), eventData, createdAt, fromPlayerId, toPlayerId, eventType, evId)

    Json eventData;
    std::string createdAt;
    std::string fromPlayerId;
    std::string toPlayerId;
    std::string eventType;
    std::string evId;
};

struct IncomingEvents {
    PV_RECORD(IncomingEvents, (), incoming_events)

    std::vector<EventData> incoming_events;
};

using GetEventResponse = BC_Response<IncomingEvents>;

} // namespace plinkary
