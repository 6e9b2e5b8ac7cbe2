#pragma once

#include "foundation/Promise.h"
#include "foundation/collections/OrderedMap.h"
#include "gameserver/network/Response.h"
#include "gameserver/userservice/UserServiceItems.h"

#include <functional>
#include <memory>
#include <vector>

namespace plinkary {

class GameService;
class NetworkManager;

/// One user's bank balances and storage dictionaries as the game server keeps them, loaded and saved item by item.
class UserServiceProfile final : public Owner, public std::enable_shared_from_this<UserServiceProfile> {
public:
    /// A profile that must be loaded before use.
    explicit UserServiceProfile(std::string userId = {}, NetworkManager* networkManager = nullptr,
                                GameService* gameService = nullptr);
    /// Takes "userId" from the data, and then needs no loading.
    static std::shared_ptr<UserServiceProfile> FromData(const Json& data, NetworkManager* networkManager = nullptr,
                                                        GameService* gameService = nullptr);

    bool IsValidBankKey(const std::string& key) const { return bankData.contains(key); }
    bool IsValidStorageKey(const std::string& key) const { return storageData.contains(key); }

    // Unknown keys are logged, and read as 0 or null.
    std::int64_t GetBankValue(const std::string& key);
    void SetBankValue(const std::string& key, std::int64_t quantity);
    /// The configured item, holding this user's value; null for an unknown key.
    IUserServiceItem* GetBankObject(const std::string& key);
    Json GetStorageValue(const std::string& key);
    Json GetStorageValue(const std::string& key, const std::string& subKey);
    IUserServiceItem* GetStorage(const std::string& key);
    /// Only for an existing item.
    void SetStorage(const std::string& key, Json dictionary);

    /// The keys of a fetch queue of the manifest, one after another; the first failure ends the queue.
    Promise<std::shared_ptr<UserServiceProfile>> LoadUserProfile(const std::string& fetchQueueId, bool stopOnFail);
    Promise<std::shared_ptr<UserServiceProfile>> LoadUserProfile(const std::vector<std::string>& queue,
                                                                 bool stopOnFail);
    Promise<Response> SaveUserProfile(const std::string& fetchQueueId, bool stopOnFail);
    Promise<Response> SaveUserProfile(const std::vector<std::string>& queue, bool stopOnFail);
    Promise<> Load(const std::string& key);
    Promise<> Save(const std::string& key);
    std::function<Promise<>()> LoadSequenceable(const std::string& key);
    std::function<Promise<>()> SaveSequenceable(const std::string& key);

    bool LoadFromData(ItemType type, const std::string& key, const Json& dictionary);
    /// Each member is named after its type.
    void LoadFromDataMulti(const Json& dictionary);
    /// Null when there is nothing to save.
    Json GetSaveBodyForType(ItemType type, const std::string& key) const;
    /// The path, with the id and the key percent-encoded.
    std::string TypeUrl(ItemType type, const std::string& key) const;
    /// Starts every item at its initial value, and saves them all.
    Promise<Response> SetToInitialValues();

    /// {"userId", "bank", "storage_data"}, for reports.
    Json ToJson() const;

    std::string userId;
    OrderedMap<std::string, UserServiceItemBank> bankData;
    OrderedMap<std::string, UserServiceItemStorage> storageData;
    bool requiresSync = true;

private:
    Promise<> RunInOrder(const std::vector<std::string>& keys,
                         Promise<> (UserServiceProfile::*step)(const std::string&));
    bool IsAccepted(const Response& reply, ItemType type) const;

    Handle<NetworkManager> _networkManager;
    Handle<GameService> _gameService;
};

} // namespace plinkary
