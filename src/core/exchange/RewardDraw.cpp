/*
 * Makes one roll against the tier's chance, then grants either its whole list or a number of
 * weighted draws from it. Both ways go through TryGrant, which adds to the inventory and records
 * what was received.
 */
#include "core/exchange/RewardDraw.h"

#include "foundation/Random.h"

namespace plinkary {

void RewardDraw::Roll(const RewardTier& tier) {
    if (Random::Value() > tier.chance) {
        return;
    }
    // A copy, because GrantOneOf erases from the pool when duplicates are off, and the tier must
    // stay whole for the next roll.
    std::vector<Reward> pool = tier.rewards;
    if (tier.shouldYieldAll) {
        for (const Reward& reward : pool) {
            TryGrant(reward);
        }
    } else {
        for (int draw = 0; draw < tier.numYieldItem; ++draw) {
            GrantOneOf(pool, tier.allowYieldDuplicate);
        }
    }
}

bool RewardDraw::TryGrant(Reward reward) {
    if (!reward.yieldItem) {
        return false;
    }
    const int held = _inventory.GetItemQuantity(reward.yieldItem->id);
    if (reward.yieldItem->IsFull(held)) {
        return false;
    }
    // Cut to the item's limit before it is recorded, so `_received` holds what was asked of the
    // inventory: with a limit of 10 and 8 held, a reward of 5 becomes 2.
    reward.SetQuantity(reward.yieldItem->QuantityThatFits(reward.GetQuantity(true), held));
    _inventory.Add(reward.yieldItem, reward.quantity, _source);
    _received.push_back(std::move(reward));
    return true;
}

// Each reward in turn has its share of the weight that is left, so one that cannot be granted passes its turn on.
void RewardDraw::GrantOneOf(std::vector<Reward>& pool, bool allowDuplicate) {
    float weightLeft = 0;
    for (const Reward& reward : pool) {
        weightLeft += reward.chance;
    }
    for (auto reward = pool.begin(); reward != pool.end(); ++reward) {
        // The roll is tested first because TryGrant already changes the inventory. With weights 1
        // and 3, the first wins if the roll times 4 is at most 1; otherwise the second is measured
        // against the 3 that are left.
        if (Random::Value() * weightLeft <= reward->chance && TryGrant(*reward)) {
            if (!allowDuplicate) {
                // This invalidates the iterator, so the loop must not go on after it.
                pool.erase(reward);
            }
            return;
        }
        weightLeft -= reward->chance;
    }
}

} // namespace plinkary
