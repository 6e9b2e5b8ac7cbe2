#include "core/exchange/ExchangeManager.h"

#include "engine/storage/FailedWrites.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr int generalError = -1;

} // namespace

ExchangeManager::ExchangeManager(std::shared_ptr<IInventory> inventory) : _inventory(std::move(inventory)) {
    FailedWrites::Get().onSettled.Connect(this, &ExchangeManager::RunHeld);
}

void ExchangeManager::AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) {
    _processInputQueue.push_back(std::move(handler));
}

void ExchangeManager::AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) {
    _processOutputQueue.push_back(std::move(handler));
}

void ExchangeManager::Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete,
                              ExchangeFailed onFailed, InventoryUpdateSource source, bool autoSave,
                              WhenUnsaved whenUnsaved) {
    _queueData.push_back({std::move(exchangeInfo), std::move(onComplete), std::move(onFailed), std::move(source),
                          autoSave, whenUnsaved});
    if (_queueData.size() == 1) {
        StartNext();
    }
}

void ExchangeManager::StartNext() {
    if (_awaitingInput || _queueData.empty()) {
        return;
    }
    _awaitingInput = true;
    if (_inventory) {
        _before = _inventory->CurrentState();
    }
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
    const bool wasInOutput = std::exchange(_inOutput, true);
    ProcessOutputNow(request);
    _inOutput = wasInOutput;
}

void ExchangeManager::ProcessOutputNow(const ExchangeQueueData& request) {
    try {
        if (std::ranges::none_of(_processOutputQueue, [&](const auto& handler) { return handler->Process(request); })) {
            request.onFailed(generalError, "No output handler!!");
        }
    } catch (const GrantNotSaved& failure) {
        TakeBack(request);
        if (request.whenUnsaved == WhenUnsaved::Hold && _inventory) {
            Log::Warning("An exchange waits until the disk takes its grant");
            _held.push_back(request);
        } else {
            request.onFailed(generalError, failure.what());
        }
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        request.onFailed(generalError, failure.what());
    }
}

// The save of what is taken back replaces the refused one, so that the disk never gets the grant unannounced.
void ExchangeManager::TakeBack(const ExchangeQueueData& request) {
    if (_inventory && _before) {
        _inventory->Restore(*_before);
        if (request.autoSave) {
            _inventory->Save();
        }
    }
}

void ExchangeManager::RunHeld() {
    for (ExchangeQueueData& request : std::exchange(_held, {})) {
        _queueData.push_back(std::move(request));
    }
    // A save inside an output handler may settle the disk; the queue goes on when that output is done.
    if (!_inOutput) {
        StartNext();
    }
}

} // namespace plinkary
