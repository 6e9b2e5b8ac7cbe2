#pragma once

#include "core/exchange/IExchangeManager.h"

#include <deque>

namespace plinkary {

/// The queue of exchanges. A request leaves it when its input handler has answered; its output follows at once.
class ExchangeManager final : public IExchangeManager, public Owner {
public:
    void AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) override;
    void AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) override;
    void Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete, ExchangeFailed onFailed,
                 InventoryUpdateSource source = {}, bool autoSave = true) override;

private:
    void StartNext();
    void OnInputComplete(const ExchangeInputResult& result);
    void ProcessOutput(const ExchangeQueueData& request);

    std::vector<std::shared_ptr<IExchangeInputHandler>> _processInputQueue;
    std::vector<std::shared_ptr<IExchangeOutputHandler>> _processOutputQueue;
    std::deque<ExchangeQueueData> _queueData;
    bool _awaitingInput = false;
};

} // namespace plinkary
