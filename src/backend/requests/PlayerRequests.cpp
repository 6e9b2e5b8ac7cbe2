#include "backend/requests/PlayerRequests.h"

#include "backend/scheduler/BrainCloudSystem.h"
#include "core/player/Profile.h"
#include "engine/device/SystemLanguage.h"
#include "engine/storage/Preferences.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {

bool SentOnceRequest::HasSent(std::string_view sentKey) {
    return Preferences::Get().GetInt(sentKey) == 1;
}

void SentOnceRequest::Success(const std::string&) {
    Preferences::Get().SetInt(_sentKey, 1);
}

void UpdateName::Request(IBackendClient& client) {
    client.UpdateName(_playerName, Reply());
}

void UpdateUserPictureUrl::Request(IBackendClient& client) {
    client.UpdatePictureUrl(_pictureUrl, Reply());
}

RequestList UnsentNameAndPicture(const Profile& profile) {
    RequestList requests;
    if (!UpdateName::HasSent()) {
        requests.push_back(std::make_shared<UpdateName>(profile.name));
    }
    if (!UpdateUserPictureUrl::HasSent()) {
        requests.push_back(std::make_shared<UpdateUserPictureUrl>(profile.avatar));
    }
    return requests;
}

PlayerAttributes PlayerAttributes::Of(std::string multiplayerVersion, std::optional<std::string> rankId,
                                      SystemLanguage language) {
    PlayerAttributes attributes;
    attributes.Add(BrainCloudSystem::KEY_MULTIPLAYER_VERSION, std::move(multiplayerVersion));
    if (rankId) {
        attributes.Add("player_rank", std::move(*rankId));
    }
    attributes.Add("player_lang_code", std::string(LanguageName(language)));
    return attributes;
}

void PlayerAttributes::Add(const std::string& key, std::string value) {
    if (!_values.emplace(key, std::move(value)).second) {
        throw std::invalid_argument(fmt::format("The attribute {} is set already", key));
    }
}

std::string PlayerAttributes::ToJson() const {
    return JsonExtensions::ToJson(_values);
}

void UpdateAttributes::Request(IBackendClient& client) {
    client.UpdateAttributes(_attributes.ToJson(), Reply());
}

void AddFriends::Request(IBackendClient& client) {
    client.AddFriends(_friendIds, Reply());
}

} // namespace plinkary
