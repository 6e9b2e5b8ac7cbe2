#pragma once

#include "foundation/json/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plinkary {

class ProfileData;
struct UserInventoryDelta;

/// The member codec for what another player wrote: when unreadable it is null, and the rest of the reply still counts.
struct NullIfUnreadable;

/// The envelope of every reply.
template <class T>
struct BC_Response {
    PV_RECORD(BC_Response, (), status, data)

    int status = 0;
    std::shared_ptr<T> data;
};

struct BC_Login_Success {
    PV_RECORD(BC_Login_Success, (), id, profileId, newUser, playerName)

    std::string id;
    std::string profileId;
    bool newUser = false;
    std::string playerName;
};
using BC_Response_Login = BC_Response<BC_Login_Success>;

struct BCAcl {
    PV_RECORD(BCAcl, (), other)

    int other = 0;
};

/// An entity: something that a player keeps at the backend.
template <class T>
struct BC_Response_Data {
    PV_RECORD(BC_Response_Data, (), entityId, entityType, version, createdAt, updatedAt, acl, data)

    std::string entityId;
    std::string entityType;
    int version = 0;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    BCAcl acl;
    std::shared_ptr<T> data;
};
template <class T>
using BC_Entity_Success = BC_Response<BC_Response_Data<T>>;
using BC_Response_Update_Entity = BC_Entity_Success<ProfileData>;
using BC_Response_Update_Inventory_Delta_Entity = BC_Entity_Success<UserInventoryDelta>;

struct BC_Shared_Entity_Data {
    PV_RECORD(BC_Shared_Entity_Data, (), entityId, entityType, (data, "data", NullIfUnreadable))

    std::string entityId;
    std::string entityType;
    std::shared_ptr<ProfileData> data;
};

struct BC_Shared_Entities_Data {
    PV_RECORD(BC_Shared_Entities_Data, (), entities)

    std::vector<BC_Shared_Entity_Data> entities;
};
using BC_Response_Get_Share_Entity = BC_Response<BC_Shared_Entities_Data>;

/// One row of a leaderboard, with the summary that was posted with the score.
struct BC_Leaderboard_ContentData {
    PV_RECORD(BC_Leaderboard_ContentData, (), playerId, score, (data, "data", NullIfUnreadable), index, rank, name,
              pictureUrl)

    std::string playerId;
    std::int64_t score = 0;
    std::shared_ptr<ProfileData> data;
    int index = 0;
    int rank = 0;
    std::string name;
    std::string pictureUrl;
};

struct BC_Leaderbard_Data {
    PV_RECORD(BC_Leaderbard_Data, (), leaderboard)

    std::vector<BC_Leaderboard_ContentData> leaderboard;
};
using BC_Leaderboard_Response = BC_Response<BC_Leaderbard_Data>;

/// The player behind a social id.
struct BC_ResponseFacebookData {
    PV_RECORD(BC_ResponseFacebookData, (), playerName, email, playerId)

    std::string playerName;
    std::string email;
    std::string playerId;
};
using BC_ResponseGetFacebook = BC_Response<BC_ResponseFacebookData>;

/// A friend as the social network knows them.
struct ExternalData {
    PV_RECORD(ExternalData, (), pictureUrl, name, externalId)

    std::string pictureUrl;
    std::string name;
    std::string externalId;
};

struct FriendData {
    PV_RECORD(FriendData, (), playerId, name, pictureUrl, summaryFriendData, externalData)

    std::string playerId;
    std::string name;
    std::string pictureUrl;
    std::string summaryFriendData;
    /// Null for a friend without a social identity.
    std::shared_ptr<ExternalData> externalData;
};

struct ListFriendData {
    PV_RECORD(ListFriendData, (), server_time, friends)

    std::string server_time;
    std::vector<FriendData> friends;
};
using BC_ResponseListFriend = BC_Response<ListFriendData>;

} // namespace plinkary
