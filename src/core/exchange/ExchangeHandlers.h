#pragma once

#include "core/exchange/IExchangeManager.h"

namespace plinkary {

class Container;

/// A handler that is listed in the configuration. It exists before the services do, and is given them at start-up.
class BaseExchangeHandler : public BaseRecord {
public:
    PV_RECORD(BaseExchangeHandler, (BaseRecord))

    void Inject(const Container& container);

protected:
    std::shared_ptr<IInventory> _inventory;
};

/// Handles the exchanges whose type has the name of its own.
class BaseExchangeInputHandler : public BaseExchangeHandler, public IExchangeInputHandler {
public:
    PV_RECORD(BaseExchangeInputHandler, (BaseExchangeHandler), _handleType)
    static void RegisterSubtypes();

    bool CanProcess(const ExchangeInfo& exchangeInfo) const override;

private:
    std::shared_ptr<ExchangeHandlerType> _handleType;
};

/// Takes no cost.
class FreeExchangeInputHandler final : public BaseExchangeInputHandler {
public:
    PV_RECORD(FreeExchangeInputHandler, (BaseExchangeInputHandler))

    void Process(const ExchangeInfo& exchangeInfo, Callback<const ExchangeInputResult&> onResult,
                 const InventoryUpdateSource& source) override;
};

/// Takes the cost from the inventory: all of it, or nothing.
class GameItemExchangeInputHandler final : public BaseExchangeInputHandler {
public:
    PV_RECORD(GameItemExchangeInputHandler, (BaseExchangeInputHandler))

    void Process(const ExchangeInfo& exchangeInfo, Callback<const ExchangeInputResult&> onResult,
                 const InventoryUpdateSource& source) override;

private:
    bool CanAfford(const std::vector<ExchangeItemInfo>& cost) const;
};

class BaseExchangeOutputHandler : public BaseExchangeHandler, public IExchangeOutputHandler {
public:
    PV_RECORD(BaseExchangeOutputHandler, (BaseExchangeHandler))
    static void RegisterSubtypes();
};

/// Rolls each reward tier and adds what comes up to the inventory. An item at its limit is not granted.
class RewardBundleOutputHandler final : public BaseExchangeOutputHandler {
public:
    PV_RECORD(RewardBundleOutputHandler, (BaseExchangeOutputHandler))

    bool Process(const ExchangeQueueData& request) override;
};

} // namespace plinkary
