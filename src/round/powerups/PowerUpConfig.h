#pragma once

#include "core/config/BaseDataTable.h"
#include "core/inventory/GameCost.h"

#include <map>
#include <optional>

namespace plinkary {

/// The other two power-ups go by their `ItemId`.
namespace PowerUpId {
inline constexpr char REVIVE[] = "revive";
} // namespace PowerUpId

/// Keys of a power-up's settings. Both values are seconds.
namespace PowerUpMeta {
inline constexpr char EXTRA_TIME[] = "timeExtra";
inline constexpr char AUTO_CLOSE[] = "timeAutoClose";
} // namespace PowerUpMeta

/// The id of the payment that is a rewarded ad rather than an item.
inline constexpr char WatchAdPayment[] = "watch_ad";

/// One free-form setting.
struct MetaData {
    PV_RECORD(MetaData, (), key, value)

    std::string key;
    std::string value;
};

using MetaDataDict = std::map<std::string, std::string>;

/// A power-up: how it is paid for, and its settings.
struct PowerUpItem {
    PV_RECORD(PowerUpItem, (), id, enable, paymentTypes, metaData)

    MetaDataDict GetMetaDataDict() const;
    /// 0 when the value is not an integer.
    int GetMetaData(const std::string& key, int defaultValue) const;
    std::optional<GameCost> FindPaymentType(std::string_view itemId) const;

    std::string id;
    bool enable = false;
    /// In order of preference.
    std::vector<GameCost> paymentTypes;
    std::vector<MetaData> metaData;
};

/// The settings of a power-up's action.
struct PowerupActionData {
    PV_RECORD(PowerupActionData, (), powerupActionData)

    MetaDataDict GetDataDict() const;

    std::vector<MetaData> powerupActionData;
};

/// Every power-up.
class PowerUpConfig final : public BaseDataTable {
public:
    PV_RECORD(PowerUpConfig, (BaseDataTable), items)

    std::vector<std::shared_ptr<PowerUpItem>> items;
};

} // namespace plinkary
