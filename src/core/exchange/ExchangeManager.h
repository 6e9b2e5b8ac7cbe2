#pragma once

#include "core/exchange/IExchangeManager.h"

#include <deque>
#include <optional>
#include <vector>

namespace plinkary {

/// The queue of exchanges. A request leaves it when its input handler has answered; its output follows at once.
/// A grant that the disk refuses is taken back, inventory and cost alike, and held or failed as the request says.
class ExchangeManager final : public IExchangeManager, public Owner {
public:
    /// Without an inventory to go back to, a grant that cannot be saved fails and stays in memory.
    explicit ExchangeManager(std::shared_ptr<IInventory> inventory = nullptr);

    void AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) override;
    void AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) override;
    void Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete, ExchangeFailed onFailed,
                 InventoryUpdateSource source = {}, bool autoSave = true,
                 WhenUnsaved whenUnsaved = WhenUnsaved::Hold) override;

private:
    void StartNext();
    void OnInputComplete(const ExchangeInputResult& result);
    void ProcessOutput(const ExchangeQueueData& request);
    void ProcessOutputNow(const ExchangeQueueData& request);
    void TakeBack(const ExchangeQueueData& request);
    /// The disk takes writes again.
    void RunHeld();

    std::vector<std::shared_ptr<IExchangeInputHandler>> _processInputQueue;
    std::vector<std::shared_ptr<IExchangeOutputHandler>> _processOutputQueue;
    std::deque<ExchangeQueueData> _queueData;
    std::shared_ptr<IInventory> _inventory;
    /// Before the request in hand took its cost.
    std::optional<InventoryState> _before;
    std::vector<ExchangeQueueData> _held;
    bool _awaitingInput = false;
    bool _inOutput = false;
};

} // namespace plinkary
