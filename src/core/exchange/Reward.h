#pragma once

#include "core/inventory/GameItem.h"

namespace plinkary {

class ITextSource;

/// One possible grant: an item and the range from which its quantity is drawn.
struct Reward {
    PV_RECORD(Reward, (), yieldItem, chance, minQuantity, maxQuantity, quantity)

    static constexpr int NotDrawn = -1;

    /// A reward of exactly that many.
    static Reward Fixed(std::shared_ptr<GameItem> item, int quantity);

    /// Draws a quantity the first time, or when forced, and keeps it.
    int GetQuantity(bool forcedNewValue = false) const;
    void SetQuantity(int value) { quantity = value; }
    /// Such as "5 Coins", from the smallest quantity. Without `localization`, in the device's language.
    std::string GetDescription(const ITextSource* localization) const;

    std::shared_ptr<GameItem> yieldItem;
    /// The weight in a weighted draw.
    float chance = 0;
    int minQuantity = 0;
    int maxQuantity = 0;
    mutable int quantity = NotDrawn;
};

/// One roll of the dice: with probability `chance`, all of its rewards or some weighted draws from them.
struct RewardTier final : BaseRecord {
    PV_RECORD(RewardTier, (BaseRecord), tier, chance, numYieldItem, shouldYieldAll, allowYieldDuplicate, rewards)

    int tier = 0;
    float chance = 0;
    int numYieldItem = 0;
    bool shouldYieldAll = false;
    bool allowYieldDuplicate = false;
    std::vector<Reward> rewards;
};

} // namespace plinkary
