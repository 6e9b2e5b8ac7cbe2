#pragma once

#include "backend/scheduler/BrainCloudRequest.h"
#include "foundation/collections/OrderedMap.h"

namespace plinkary {

enum class SystemLanguage;
struct Profile;

/// A request that need not go again once it has succeeded, until the next log-out: a flag under its key says so.
class SentOnceRequest : public BrainCloudRequest {
protected:
    explicit SentOnceRequest(std::string_view sentKey) : _sentKey(sentKey) {}
    static bool HasSent(std::string_view sentKey);

private:
    void Success(const std::string& jsonResponse) final;

    std::string_view _sentKey;
};

/// Tells the backend the player's name.
class UpdateName final : public SentOnceRequest {
public:
    static constexpr std::string_view sentKey = "UpdateName_HasSent";

    explicit UpdateName(std::string playerName) : SentOnceRequest(sentKey), _playerName(std::move(playerName)) {}

    /// Whether one has succeeded since the last log-out.
    static bool HasSent() { return SentOnceRequest::HasSent(sentKey); }

private:
    void Request(IBackendClient& client) override;

    std::string _playerName;
};

/// Tells the backend the address of the player's picture.
class UpdateUserPictureUrl final : public SentOnceRequest {
public:
    static constexpr std::string_view sentKey = "UpdateUserPictureUrl_HasSent";

    explicit UpdateUserPictureUrl(std::string pictureUrl)
        : SentOnceRequest(sentKey), _pictureUrl(std::move(pictureUrl)) {}

    /// Whether one has succeeded since the last log-out.
    static bool HasSent() { return SentOnceRequest::HasSent(sentKey); }

private:
    void Request(IBackendClient& client) override;

    std::string _pictureUrl;
};

/// Whichever of the two requests above has not been sent yet.
RequestList UnsentNameAndPicture(const Profile& profile);

/// What matchmaking knows of a player, or asks of an opponent.
class PlayerAttributes {
public:
    /// The three attributes that every player has. A search for any rank leaves that one out.
    static PlayerAttributes Of(std::string multiplayerVersion, std::optional<std::string> rankId,
                               SystemLanguage language);

    /// Throws for a key that is there already.
    void Add(const std::string& key, std::string value);
    std::string ToJson() const;

private:
    OrderedMap<std::string, std::string> _values;
};

/// Replaces all of the player's attributes.
class UpdateAttributes final : public NotifyingRequest {
public:
    explicit UpdateAttributes(PlayerAttributes attributes) : _attributes(std::move(attributes)) {}

private:
    void Request(IBackendClient& client) override;

    PlayerAttributes _attributes;
};

/// Befriends players, by profile id.
class AddFriends final : public NotifyingRequest {
public:
    explicit AddFriends(std::vector<std::string> friendIds) : _friendIds(std::move(friendIds)) {}

private:
    void Request(IBackendClient& client) override;

    std::vector<std::string> _friendIds;
};

} // namespace plinkary
