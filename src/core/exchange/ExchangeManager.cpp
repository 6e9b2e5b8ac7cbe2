#include "core/exchange/ExchangeManager.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr int generalError = -1;

} // namespace

void ExchangeManager::AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) {
    _processInputQueue.push_back(std::move(handler));
}

void ExchangeManager::AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) {
    _processOutputQueue.push_back(std::move(handler));
}

void ExchangeManager::Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete,
                              ExchangeFailed onFailed, InventoryUpdateSource source, bool autoSave) {
    _queueData.push_back(
        {std::move(exchangeInfo), std::move(onComplete), std::move(onFailed), std::move(source), autoSave});
    if (_queueData.size() == 1) {
        StartNext();
    }
}

void ExchangeManager::StartNext() {
    if (_awaitingInput || _queueData.empty()) {
        return;
    }
    _awaitingInput = true;
    // A copy, because the handler's answer removes the request from the queue.
    const ExchangeQueueData request = _queueData.front();
    const auto handler = std::ranges::find_if(_processInputQueue, [&](const auto& candidate) {
        return request.exchangeInfo && candidate->CanProcess(*request.exchangeInfo);
    });
    if (handler == _processInputQueue.end()) {
        OnInputComplete({false, generalError, "Process handler not found"});
    } else {
        (*handler)->Process(*request.exchangeInfo, {this, &ExchangeManager::OnInputComplete}, request.source);
    }
}

void ExchangeManager::OnInputComplete(const ExchangeInputResult& result) {
    if (!std::exchange(_awaitingInput, false)) {
        return;
    }
    const ExchangeQueueData request = std::move(_queueData.front());
    _queueData.pop_front();
    if (result.success) {
        ProcessOutput(request);
    } else {
        request.onFailed(result.errorCode, result.message);
    }
    StartNext();
}

void ExchangeManager::ProcessOutput(const ExchangeQueueData& request) {
    try {
        if (std::ranges::none_of(_processOutputQueue, [&](const auto& handler) { return handler->Process(request); })) {
            request.onFailed(generalError, "No output handler!!");
        }
    } catch (const std::exception& failure) {
        // Such as a save on a full disk: the caller hears of it, and the queue goes on.
        Log::Exception(failure);
        request.onFailed(generalError, failure.what());
    }
}

} // namespace plinkary
