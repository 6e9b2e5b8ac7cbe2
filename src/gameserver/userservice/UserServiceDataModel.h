#pragma once

#include "foundation/Promise.h"
#include "foundation/collections/OrderedMap.h"
#include "gameserver/Singleton.h"
#include "gameserver/network/Response.h"
#include "gameserver/userservice/UserServiceItems.h"

#include <optional>
#include <vector>

namespace plinkary {

class Manifest;

/// Standard fetch queues of the manifest's "fetchConfig".
namespace UserServiceStandardFetchKeys {
inline constexpr char ON_LOAD[] = "onLoad";
inline constexpr char ON_CONFLICT[] = "onConflict";
} // namespace UserServiceStandardFetchKeys

/// Which bank and storage items exist, their initial values, and which are fetched together: the manifest's
/// "userService" node.
class UserServiceDataModel final : public Singleton<UserServiceDataModel> {
public:
    static constexpr std::string_view KEY_TYPE_ALL_BANK = "bank";

    /// Decodes the node into a new instance, which replaces this one.
    static Promise<Response> Initialize();
    static Promise<Response> Initialize(const Manifest* manifest);

    bool IsInitialized() const { return _initialized; }

    // These three throw while the model is not initialised.
    std::vector<std::string> GetAllItemConfigKeys(ItemType type) const;
    /// The shared configured item, given `value` first; null for an unknown key.
    IUserServiceItem* GetItemConfig(ItemType type, const std::string& key, const Json& value);
    /// "bank" stands for the whole bank.
    std::optional<ItemType> GetItemTypeForKey(const std::string& key) const;

    OrderedMap<std::string, UserServiceItemBank> bankConfig;
    OrderedMap<std::string, UserServiceItemStorage> storageConfig;
    OrderedMap<std::string, std::vector<std::string>> fetchConfig;

private:
    void CheckInitialized() const;

    bool _initialized = false;
};

} // namespace plinkary
