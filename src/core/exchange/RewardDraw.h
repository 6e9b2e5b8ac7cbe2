#pragma once

#include "core/exchange/Reward.h"
#include "core/inventory/IInventory.h"

namespace plinkary {

/// Rolls reward tiers into an inventory, and remembers what it granted.
class RewardDraw {
public:
    RewardDraw(IInventory& inventory, InventoryUpdateSource source)
        : _inventory(inventory), _source(std::move(source)) {}

    void Roll(const RewardTier& tier);
    const std::vector<Reward>& Received() const { return _received; }

private:
    /// False for a reward without an item, or whose item is at its limit.
    bool TryGrant(Reward reward);
    void GrantOneOf(std::vector<Reward>& pool, bool allowDuplicate);

    IInventory& _inventory;
    InventoryUpdateSource _source;
    std::vector<Reward> _received;
};

} // namespace plinkary
