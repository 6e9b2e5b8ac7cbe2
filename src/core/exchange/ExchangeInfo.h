#pragma once

#include "core/exchange/Reward.h"

namespace plinkary {

/// A kind of exchange, told by its name. It chooses the input handler.
struct ExchangeHandlerType final : BaseRecord {
    PV_RECORD(ExchangeHandlerType, (BaseRecord))
};

/// One item of a cost.
using ExchangeItemInfo = InventoryItem;

struct ExchangeInput {
    PV_RECORD(ExchangeInput, (), inputItemList)

    std::vector<ExchangeItemInfo> inputItemList;
};

struct ExchangeOutput {
    PV_RECORD(ExchangeOutput, (), bundleName, description, chestType, rewards)

    std::shared_ptr<TextLocalizationData> bundleName;
    std::shared_ptr<TextLocalizationData> description;
    std::string chestType;
    std::vector<std::shared_ptr<RewardTier>> rewards;
};

/// A cost, possibly none, and the rewards that it buys.
struct ExchangeInfo final : BaseRecord {
    PV_RECORD(ExchangeInfo, (BaseRecord), exchangeType, input, output)

    /// Costs nothing and grants every one of the rewards: for a grant that must wait for the disk, like any exchange.
    static std::shared_ptr<ExchangeInfo> Gift(std::shared_ptr<ExchangeHandlerType> freeType,
                                              std::vector<Reward> rewards);

    /// The possible rewards of all tiers, in order.
    std::vector<Reward> AllRewards() const;
    int GetRewardCount() const { return static_cast<int>(AllRewards().size()); }

    /// The first and the second possible reward; empty when there is none.
    std::string GetMainRewardDescription(const ITextSource* localization) const;
    std::string GetSubRewardDescription(const ITextSource* localization) const;
    /// All of them, joined by " + ".
    std::string GetMergedRewardDescription(const ITextSource* localization) const;

    std::shared_ptr<ExchangeHandlerType> exchangeType;
    ExchangeInput input;
    ExchangeOutput output;
};

} // namespace plinkary
