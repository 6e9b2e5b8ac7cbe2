#include "gameserver/userservice/UserServiceProfile.h"

#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/network/GameServiceRequest.h"
#include "gameserver/network/NetworkManager.h"
#include "gameserver/userservice/UserService.h"
#include "gameserver/userservice/UserServiceDataModel.h"
#include "gameserver/userservice/UserServiceError.h"

namespace plinkary {
namespace {

using enum UserServiceErrorCode;
using namespace UserServiceAnalyticsKeys;

void LogUnknownKey(const char* eventName, const char* category, const std::string& key) {
    Nightloom::Instance().LogNightloomError(eventName, EnumName(INVALID_TYPE_ID), {category, key});
}

std::int64_t IntegerOf(const Json& value) {
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number()) {
        return static_cast<std::int64_t>(value.get<double>());
    }
    return 0;
}

NightloomError UninitializedError() {
    return NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::Uninitialized));
}

template <class T>
Promise<T> Rejected(const NightloomError& error) {
    return Promise<T>::Rejected(error);
}

} // namespace

UserServiceProfile::UserServiceProfile(std::string userId, NetworkManager* networkManager, GameService* gameService)
    : userId(std::move(userId)), _networkManager(networkManager), _gameService(gameService) {}

std::shared_ptr<UserServiceProfile> UserServiceProfile::FromData(const Json& data, NetworkManager* networkManager,
                                                                 GameService* gameService) {
    auto profile = std::make_shared<UserServiceProfile>();
    if (const Json& id = JsonMember(data, "userId"); id.is_string()) {
        profile->userId = id.get<std::string>();
        profile->_networkManager = networkManager;
        profile->_gameService = gameService;
        profile->requiresSync = false;
    }
    return profile;
}

std::int64_t UserServiceProfile::GetBankValue(const std::string& key) {
    const auto found = bankData.find(key);
    if (found == bankData.end()) {
        LogUnknownKey(NAME_INV_GET, CATEGORY_TYPE_BANK, key);
        return 0;
    }
    return found->second.GetValue();
}

void UserServiceProfile::SetBankValue(const std::string& key, std::int64_t quantity) {
    const auto found = bankData.find(key);
    if (found == bankData.end()) {
        LogUnknownKey(NAME_INV_SET, CATEGORY_TYPE_BANK, key);
        return;
    }
    found->second.SetValue(quantity);
}

IUserServiceItem* UserServiceProfile::GetBankObject(const std::string& key) {
    const auto found = bankData.find(key);
    return UserServiceDataModel::Instance().GetItemConfig(
        ItemType::bank, key, found == bankData.end() ? Json() : Json(found->second.GetValue()));
}

Json UserServiceProfile::GetStorageValue(const std::string& key) {
    const auto found = storageData.find(key);
    if (found == storageData.end()) {
        LogUnknownKey(NAME_INV_GET, CATEGORY_TYPE_STORAGE, key);
        return nullptr;
    }
    return found->second.GetValue();
}

Json UserServiceProfile::GetStorageValue(const std::string& key, const std::string& subKey) {
    const auto found = storageData.find(key);
    const Json dictionary = found == storageData.end() ? Json() : found->second.GetValue();
    if (!dictionary.is_object() || !dictionary.contains(subKey)) {
        LogUnknownKey(NAME_INV_GET, CATEGORY_TYPE_STORAGE, key + (subKey.empty() ? "NULL" : subKey));
        return nullptr;
    }
    return dictionary[subKey];
}

IUserServiceItem* UserServiceProfile::GetStorage(const std::string& key) {
    const auto found = storageData.find(key);
    return UserServiceDataModel::Instance().GetItemConfig(
        ItemType::storage_data, key, found == storageData.end() ? Json() : found->second.GetValue());
}

void UserServiceProfile::SetStorage(const std::string& key, Json dictionary) {
    if (const auto found = storageData.find(key); found != storageData.end()) {
        found->second.SetValue(std::move(dictionary));
    }
}

Promise<std::shared_ptr<UserServiceProfile>> UserServiceProfile::LoadUserProfile(const std::string& fetchQueueId,
                                                                                 bool stopOnFail) {
    using Result = std::shared_ptr<UserServiceProfile>;
    const UserServiceDataModel& model = UserServiceDataModel::Instance();
    if (!model.IsInitialized()) {
        return Rejected<Result>(UninitializedError());
    }
    const auto queue = model.fetchConfig.find(fetchQueueId);
    if (queue == model.fetchConfig.end()) {
        return Rejected<Result>(UserServiceError(FETCH_ID_NOT_IN_MANIFEST));
    }
    return LoadUserProfile(queue->second, stopOnFail);
}

Promise<std::shared_ptr<UserServiceProfile>> UserServiceProfile::LoadUserProfile(const std::vector<std::string>& queue,
                                                                                 bool /*stopOnFail*/) {
    using Result = std::shared_ptr<UserServiceProfile>;
    if (userId.empty()) {
        return Rejected<Result>(UserServiceFailure(INVALID_USER_ID, NAME_PROFILE_GET, {"", ""}));
    }
    if (queue.empty()) {
        return Rejected<Result>(UserServiceFailure(FETCH_QUEUE_INVALID, NAME_PROFILE_GET, {userId, ""}));
    }
    return RunInOrder(queue, &UserServiceProfile::Load).Then(this, [this] { return shared_from_this(); });
}

Promise<Response> UserServiceProfile::SaveUserProfile(const std::string& fetchQueueId, bool stopOnFail) {
    const UserServiceDataModel& model = UserServiceDataModel::Instance();
    if (!model.IsInitialized()) {
        return Rejected<Response>(UninitializedError());
    }
    const auto queue = model.fetchConfig.find(fetchQueueId);
    if (queue == model.fetchConfig.end()) {
        return Rejected<Response>(UserServiceFailure(INVALID_FETCH_ID, NAME_PROFILE_SET, {userId, ""}));
    }
    return SaveUserProfile(queue->second, stopOnFail);
}

Promise<Response> UserServiceProfile::SaveUserProfile(const std::vector<std::string>& queue, bool /*stopOnFail*/) {
    if (userId.empty() || queue.empty()) {
        return Rejected<Response>(UserServiceFailure(SAVE_USER_PROFILE_FAILED, NAME_PROFILE_SET, {userId, ""}));
    }
    return RunInOrder(queue, &UserServiceProfile::Save).Then(this, [] { return Response(); });
}

Promise<> UserServiceProfile::RunInOrder(const std::vector<std::string>& keys,
                                         Promise<> (UserServiceProfile::*step)(const std::string&)) {
    std::vector<std::function<Promise<>()>> steps;
    for (const std::string& key : keys) {
        steps.emplace_back([this, step, key] { return (this->*step)(key); });
    }
    return RunInSequence(this, steps);
}

bool UserServiceProfile::IsAccepted(const Response& reply, ItemType type) const {
    const Json& entry = JsonMember(reply.data, EnumName(type));
    return JsonMember(reply.data, "success") == true && reply.data.contains(EnumName(type)) &&
           (entry.is_null() || entry.is_object());
}

Promise<> UserServiceProfile::Load(const std::string& key) {
    const std::optional<ItemType> type = UserServiceDataModel::Instance().GetItemTypeForKey(key);
    if (!type) {
        return Rejected<std::monostate>(UserServiceError(UNSUPPORTED_TYPE));
    }
    // A GET carries no body; the path and the signed headers say who asks.
    const auto request = std::make_shared<GameServiceRequest>(HttpMethod::Get, TypeUrl(*type, key),
                                                              Json{{"user_token", UserService::Instance().UserToken()}},
                                                              true, _networkManager.Get(), _gameService.Get());
    return request->Send().Then(this, [this, type = *type, key](const Response& reply) {
        if (!IsAccepted(reply, type)) {
            throw UserServiceFailure(PROFILE_LOAD_INVALID_SERVER_RESPONSE, NAME_PROFILE_GET, {userId, key});
        }
        LoadFromData(type, key, JsonMember(reply.data, EnumName(type)));
    });
}

Promise<> UserServiceProfile::Save(const std::string& key) {
    const std::optional<ItemType> type = UserServiceDataModel::Instance().GetItemTypeForKey(key);
    Json body = type ? GetSaveBodyForType(*type, key) : Json();
    if (body.is_null()) {
        return Rejected<std::monostate>(UserServiceFailure(UNSUPPORTED_TYPE, NAME_PROFILE_SET, {userId, key}));
    }
    body["user_token"] = UserService::Instance().UserToken();
    const auto request = std::make_shared<GameServiceRequest>(HttpMethod::Post, TypeUrl(*type, key), std::move(body),
                                                              true, _networkManager.Get(), _gameService.Get());
    return request->Send().Then(this, [this, type = *type, key](const Response& reply) {
        if (!IsAccepted(reply, type)) {
            throw UserServiceFailure(PROFILE_SAVE_INVALID_SERVER_RESPONSE, NAME_PROFILE_SET, {userId, key});
        }
        LoadFromData(type, key, JsonMember(reply.data, EnumName(type)));
    });
}

std::function<Promise<>()> UserServiceProfile::LoadSequenceable(const std::string& key) {
    return [self = shared_from_this(), key] { return self->Load(key); };
}

std::function<Promise<>()> UserServiceProfile::SaveSequenceable(const std::string& key) {
    return [self = shared_from_this(), key] { return self->Save(key); };
}

bool UserServiceProfile::LoadFromData(ItemType type, const std::string& key, const Json& dictionary) {
    if (!dictionary.is_object()) {
        return false;
    }
    if (type == ItemType::storage_data) {
        UserServiceItemStorage item;
        item.SetValue(dictionary);
        storageData.insert_or_assign(key, std::move(item));
        return true;
    }
    for (const auto& [bankKey, value] : dictionary.items()) {
        UserServiceItemBank item;
        item.SetValue(IntegerOf(value));
        bankData.insert_or_assign(bankKey, std::move(item));
    }
    return !dictionary.empty();
}

void UserServiceProfile::LoadFromDataMulti(const Json& dictionary) {
    if (!dictionary.is_object()) {
        return;
    }
    for (const auto& [name, value] : dictionary.items()) {
        for (const ItemType type : {ItemType::bank, ItemType::storage_data}) {
            if (EqualsNoCase(EnumName(type), name)) {
                LoadFromData(type, name, value.is_object() ? value : Json());
            }
        }
    }
}

Json UserServiceProfile::GetSaveBodyForType(ItemType type, const std::string& key) const {
    if (type == ItemType::storage_data) {
        const auto found = storageData.find(key);
        return found == storageData.end() ? Json() : Json{{"storage_data", found->second.GetValue()}};
    }
    if (bankData.empty()) {
        return nullptr;
    }
    Json changes = Json::object();
    for (const auto& [bankKey, item] : bankData) {
        changes[bankKey] = item.GetValue();
    }
    return {{"changes", std::move(changes)}};
}

std::string UserServiceProfile::TypeUrl(ItemType type, const std::string& key) const {
    const std::string user = "/users/" + PercentEncode(userId);
    return type == ItemType::bank ? user + "/bank" : user + "/storage/" + PercentEncode(key);
}

Promise<Response> UserServiceProfile::SetToInitialValues() {
    const UserServiceDataModel& model = UserServiceDataModel::Instance();
    bankData.clear();
    for (const auto& [key, item] : model.bankConfig) {
        bankData.emplace(key, UserServiceItemBank(item, true));
    }
    storageData.clear();
    std::vector<std::string> keys{std::string(UserServiceDataModel::KEY_TYPE_ALL_BANK)};
    for (const auto& [key, item] : model.storageConfig) {
        storageData.emplace(key, UserServiceItemStorage(item, true));
        keys.push_back(key);
    }
    return SaveUserProfile(keys, false);
}

Json UserServiceProfile::ToJson() const {
    Json bank = Json::object();
    for (const auto& [key, item] : bankData) {
        bank[key] = item.GetValue();
    }
    Json storage = Json::object();
    for (const auto& [key, item] : storageData) {
        storage[key] = item.GetValue();
    }
    return {{"userId", userId}, {"bank", std::move(bank)}, {"storage_data", std::move(storage)}};
}

} // namespace plinkary
