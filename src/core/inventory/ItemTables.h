#pragma once

#include "core/config/BaseDataTable.h"
#include "core/inventory/GameItem.h"

namespace plinkary {

/// The catalogue of items.
struct VirtualGoods final : BaseDataTable {
    PV_RECORD(VirtualGoods, (BaseDataTable), virtualGoods)

    std::shared_ptr<GameItem> Get(std::string_view itemId) const { return FindById(virtualGoods, itemId); }

    std::vector<std::shared_ptr<GameItem>> virtualGoods;
};

/// Every item tag.
struct ItemTags final : BaseDataTable {
    PV_RECORD(ItemTags, (BaseDataTable), tags)

    std::shared_ptr<ItemTag> Get(std::string_view tagCode) const { return FindByName(tags, tagCode); }

    std::vector<std::shared_ptr<ItemTag>> tags;
};

/// Gifts that each profile receives once. One that is added later reaches existing players at their next start.
struct StartingInventoryConfig final : BaseDataTable {
    PV_RECORD(StartingInventoryConfig, (BaseDataTable), items)

    struct InventoryStartingData {
        PV_RECORD(InventoryStartingData, (), id, items)

        std::string id;
        std::vector<InventoryItem> items;
    };

    std::vector<InventoryStartingData> items;
};

} // namespace plinkary
