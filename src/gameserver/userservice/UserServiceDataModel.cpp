#include "gameserver/userservice/UserServiceDataModel.h"

#include "gameserver/manifest/Manifest.h"
#include "gameserver/userservice/UserServiceError.h"

namespace plinkary {
namespace {

using enum UserServiceErrorCode;
using UserServiceAnalyticsKeys::NAME_INIT;

Promise<Response> Reject(UserServiceErrorCode code) {
    return Promise<Response>::Rejected(UserServiceFailure(code, NAME_INIT));
}

std::vector<std::string> Keys(const Json& list) {
    std::vector<std::string> keys;
    if (list.is_array()) {
        for (const Json& key : list) {
            if (key.is_string()) {
                keys.push_back(key.get<std::string>());
            }
        }
    }
    return keys;
}

} // namespace

Promise<Response> UserServiceDataModel::Initialize() {
    return Initialize(&Manifest::Instance());
}

Promise<Response> UserServiceDataModel::Initialize(const Manifest* manifest) {
    if (!manifest) {
        return Promise<Response>::Rejected(UserServiceFailure("DependenciesNull", NAME_INIT));
    }
    if (!manifest->HasManifest()) {
        return Reject(MANIFEST_ERROR);
    }
    const Json* node = GetValueForKeys(manifest->GetValues(), {"userService"});
    auto decoded = std::make_unique<UserServiceDataModel>();
    if (node && node->is_object()) {
        for (const auto& [key, description] : JsonMember(*node, "bankConfig").items()) {
            decoded->bankConfig.emplace(key, UserServiceItemBank(description, true));
        }
        for (const auto& [key, description] : JsonMember(*node, "storageConfig").items()) {
            decoded->storageConfig.emplace(key, UserServiceItemStorage(description, true));
        }
        for (const auto& [id, keys] : JsonMember(*node, "fetchConfig").items()) {
            decoded->fetchConfig.emplace(id, Keys(keys));
        }
    }
    UserServiceDataModel& model = Replace(std::move(decoded));
    if (!node || !node->is_object()) {
        return Reject(INITIALIZE_DATA_MODEL);
    }
    for (const auto& [member, code] : {std::pair{"bankConfig", INITIALIZE_DATA_MODEL_BANK},
                                       {"storageConfig", INITIALIZE_DATA_MODEL_STORAGE},
                                       {"fetchConfig", INITIALIZE_DATA_MODEL_FETCH}}) {
        if (!JsonMember(*node, member).is_object()) {
            return Reject(code);
        }
    }
    model._initialized = true;
    return Promise<Response>::Resolved(Response());
}

void UserServiceDataModel::CheckInitialized() const {
    if (!_initialized) {
        throw NightloomError(static_cast<int>(NightloomErrorCode::Uninitialized), "Library uninitialized.");
    }
}

std::vector<std::string> UserServiceDataModel::GetAllItemConfigKeys(ItemType type) const {
    CheckInitialized();
    std::vector<std::string> keys;
    if (type == ItemType::bank) {
        for (const auto& [key, item] : bankConfig) {
            keys.push_back(key);
        }
    } else {
        for (const auto& [key, item] : storageConfig) {
            keys.push_back(key);
        }
    }
    return keys;
}

IUserServiceItem* UserServiceDataModel::GetItemConfig(ItemType type, const std::string& key, const Json& value) {
    CheckInitialized();
    if (type == ItemType::storage_data) {
        const auto found = storageConfig.find(key);
        if (found == storageConfig.end()) {
            return nullptr;
        }
        found->second.SetValue(value.is_object() ? value : Json());
        return &found->second;
    }
    const auto found = bankConfig.find(key);
    if (found == bankConfig.end()) {
        return nullptr;
    }
    if (value.is_number_integer()) {
        found->second.SetValue(value.get<std::int64_t>());
    }
    return &found->second;
}

std::optional<ItemType> UserServiceDataModel::GetItemTypeForKey(const std::string& key) const {
    CheckInitialized();
    if (key == KEY_TYPE_ALL_BANK || bankConfig.contains(key)) {
        return ItemType::bank;
    }
    if (storageConfig.contains(key)) {
        return ItemType::storage_data;
    }
    return std::nullopt;
}

} // namespace plinkary
