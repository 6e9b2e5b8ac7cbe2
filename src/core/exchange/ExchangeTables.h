#pragma once

#include "core/config/BaseDataTable.h"
#include "core/exchange/ExchangeHandlers.h"

namespace plinkary {

/// Every kind of exchange.
struct ExchangeTypes final : BaseDataTable {
    PV_RECORD(ExchangeTypes, (BaseDataTable), types)

    std::shared_ptr<ExchangeHandlerType> Get(std::string_view typeName) const { return FindByName(types, typeName); }

    std::vector<std::shared_ptr<ExchangeHandlerType>> types;
};

/// The reward tiers that exchanges and events refer to.
struct RewardInfos final : BaseDataTable {
    PV_RECORD(RewardInfos, (BaseDataTable), tiers)

    std::shared_ptr<RewardTier> GetRewardTier(std::string_view tierId) const { return FindById(tiers, tierId); }
    /// None for an unknown tier.
    std::vector<Reward> GetRewards(std::string_view tierId) const {
        const auto tier = GetRewardTier(tierId);
        return tier ? tier->rewards : std::vector<Reward>();
    }

    std::vector<std::shared_ptr<RewardTier>> tiers;
};

/// Every exchange, and the handlers that run them.
struct ExchangeBundleConfig final : BaseDataTable {
    PV_RECORD(ExchangeBundleConfig, (BaseDataTable), bundles, inputHandlers, outputHandlers)

    std::shared_ptr<ExchangeInfo> GetBunlde(std::string_view bundleId) const { return FindById(bundles, bundleId); }

    std::vector<std::shared_ptr<ExchangeInfo>> bundles;
    std::vector<std::shared_ptr<BaseExchangeInputHandler>> inputHandlers;
    std::vector<std::shared_ptr<BaseExchangeOutputHandler>> outputHandlers;
};

} // namespace plinkary
