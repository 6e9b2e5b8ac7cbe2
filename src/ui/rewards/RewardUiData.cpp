/*
 * Turns exchange rewards into the data that the dialog presents, one entry for each reward, in the
 * same order.
 */
#include "ui/rewards/RewardUiData.h"

#include "core/exchange/Reward.h"

namespace plinkary {

RewardUiData RewardUiData::Create(const Reward& reward) {
    if (!reward.yieldItem) {
        // An empty entry, whose `receives` of 0 makes `RewardDialog` drop it.
        return {};
    }
    return {
        .rewardIcon = reward.yieldItem->image, .currencyId = reward.yieldItem->id, .receives = reward.GetQuantity()};
}

std::vector<RewardUiData> RewardUiData::Create(const std::vector<Reward>& rewards) {
    std::vector<RewardUiData> list;
    for (const Reward& reward : rewards) {
        list.push_back(Create(reward));
    }
    return list;
}

} // namespace plinkary
