/*
 * Runs exchanges one after another: the input handler takes the cost, then an output handler pays
 * the rewards. If the disk refuses the payment, the inventory goes back to its state before the
 * cost, and the request either fails or is held. Held requests are listed in a file, so that they
 * outlast a restart, and run again from the beginning once the failed writes are settled. An id in
 * the inventory's ledger tells whether a held grant was already paid.
 */
#include "core/exchange/ExchangeManager.h"

#include "engine/storage/FailedWrites.h"
#include "foundation/Log.h"
#include "foundation/crypto/Tokens.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr int generalError = -1;

} // namespace

ExchangeManager::ExchangeManager(std::shared_ptr<IInventory> inventory, std::shared_ptr<HeldGrantsFile> heldFile,
                                 std::string profile)
    : _inventory(std::move(inventory)), _heldFile(std::move(heldFile)), _profile(std::move(profile)) {
    FailedWrites::Get().onSettled.Connect(this, &ExchangeManager::RunHeld);
}

// An entry that the ledger lists was paid by a save that landed before the file was told: it is only forgotten.
void ExchangeManager::ResumeHeld() {
    if (!_heldFile || !_inventory) {
        return;
    }
    _heldFile->Reserve();
    std::vector<ExchangeQueueData> resumed;
    for (HeldGrant& grant : _heldFile->Read()) {
        // The key first, as the grant moves into its entry.
        const std::string id = grant.id;
        // Grants of other profiles are not paid here, but must stay in _kept, because WriteHeld
        // replaces the file's list with what _kept holds.
        if (grant.profile != _profile) {
            _kept.emplace(id, std::move(grant));
        } else if (!_inventory->IsGranted(grant.id) && grant.exchange) {
            Log::Info("Paying a grant held since the last run");
            // The marks also travel with the request: SaveGrant saves them together with the
            // goods, and Unmark undoes them if the exchange fails.
            for (const RecordMark& mark : grant.marks) {
                mark.Apply();
            }
            resumed.push_back(
                {.exchangeInfo = grant.exchange,
                 .onCompleted = {this,
                                 [this](const ExchangeOutputData& output) { _paidSinceLastRun.push_back(output); }},
                 .source = {grant.source},
                 .heldId = grant.id,
                 .marks = grant.marks});
            _kept.emplace(id, std::move(grant));
        }
    }
    // Entries already paid, or without an exchange, did not get into _kept and so leave the file
    // here, before any resumed request runs.
    WriteHeld();
    for (ExchangeQueueData& request : resumed) {
        _queueData.push_back(std::move(request));
    }
    StartNext();
}

void ExchangeManager::AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) {
    _processInputQueue.push_back(std::move(handler));
}

void ExchangeManager::AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) {
    _processOutputQueue.push_back(std::move(handler));
}

void ExchangeManager::Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete,
                              ExchangeFailed onFailed, InventoryUpdateSource source, bool autoSave,
                              WhenUnsaved whenUnsaved, std::vector<RecordMark> marks) {
    _queueData.push_back({.exchangeInfo = std::move(exchangeInfo),
                          .onCompleted = std::move(onComplete),
                          .onFailed = std::move(onFailed),
                          .source = std::move(source),
                          .autoSave = autoSave,
                          .whenUnsaved = whenUnsaved,
                          .marks = std::move(marks)});
    // A size of 1 means that nothing was waiting, so the request starts now. Otherwise the
    // StartNext that ends OnInputComplete gets to it in turn.
    if (_queueData.size() == 1) {
        StartNext();
    }
}

void ExchangeManager::StartNext() {
    if (_awaitingInput || _queueData.empty()) {
        return;
    }
    // Set before the handler is called, because a handler may answer on the spot, as the free one
    // does, and OnInputComplete drops an answer that is not awaited.
    _awaitingInput = true;
    if (_inventory) {
        // Taken before the input handler removes the cost, so that TakeBack returns the cost as
        // well as removing the goods.
        _before = _inventory->CurrentState();
    }
    // A copy, because the handler's answer removes the request from the queue.
    const ExchangeQueueData request = _queueData.front();
    // The first handler added that accepts the exchange gets it. A null exchange is accepted by
    // none and so fails by the usual path below.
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
    // Drops an answer that comes when none is awaited; without this, front() could be called on an
    // empty queue.
    if (!std::exchange(_awaitingInput, false)) {
        return;
    }
    // Leaves the queue before the output runs, so an exchange requested from a callback is not
    // stuck behind a finished one.
    const ExchangeQueueData request = std::move(_queueData.front());
    _queueData.pop_front();
    if (result.success) {
        ProcessOutput(request);
    } else {
        Settle(request, false);
        Unmark(request);
        request.onFailed(result.errorCode, result.message);
    }
    StartNext();
}

void ExchangeManager::ProcessOutput(const ExchangeQueueData& request) {
    // Outputs can nest, since a completion callback may start another exchange. Putting the former
    // value back keeps the flag true for the outer output when the inner one returns.
    const bool wasInOutput = std::exchange(_inOutput, true);
    ProcessOutputNow(request);
    _inOutput = wasInOutput;
}

void ExchangeManager::ProcessOutputNow(const ExchangeQueueData& request) {
    if (!request.heldId.empty() && _inventory) {
        // In the same save as the goods, so that a restart finds out whether they were paid.
        _inventory->MarkGranted(request.heldId);
    }
    try {
        // Stops at the first handler that returns true, so later ones do not pay the same request
        // again.
        if (std::ranges::none_of(_processOutputQueue, [&](const auto& handler) { return handler->Process(request); })) {
            Settle(request, false);
            Unmark(request);
            request.onFailed(generalError, "No output handler!!");
        } else {
            Settle(request, true);
        }
    } catch (const GrantNotSaved& failure) {
        TakeBack(request);
        if (request.whenUnsaved == WhenUnsaved::Hold && _inventory) {
            Log::Warning("An exchange waits until the disk takes its grant");
            // Neither callback is called yet. The later run repeats the input too, which takes the
            // cost again after TakeBack has returned it.
            Hold(request);
        } else {
            Unmark(request);
            request.onFailed(generalError, failure.what());
        }
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        Settle(request, false);
        Unmark(request);
        request.onFailed(generalError, failure.what());
    }
}

void ExchangeManager::Hold(ExchangeQueueData request) {
    // A request held for a second time keeps its id, so the file and the ledger still know it as
    // the same grant.
    if (request.heldId.empty()) {
        request.heldId = "held-" + RandomToken(12);
    }
    if (_heldFile && request.exchangeInfo && !_kept.contains(request.heldId)) {
        _kept.emplace(request.heldId, HeldGrant{.id = request.heldId,
                                                .profile = _profile,
                                                .source = request.source.Source,
                                                .exchange = request.exchangeInfo,
                                                .marks = request.marks});
        WriteHeld();
    }
    // Without a file the request waits in this list alone and lasts only as long as the process.
    _held.push_back(std::move(request));
}

void ExchangeManager::Settle(const ExchangeQueueData& request, bool paid) {
    if (request.heldId.empty()) {
        return;
    }
    // A paid one stays in the ledger for good: the file's older half may still list it, and damage to the newer half
    // would bring it back.
    if (_kept.erase(request.heldId) > 0) {
        WriteHeld();
    }
    // The id was put in the ledger before the output ran. If it stayed there for an unpaid grant,
    // ResumeHeld would take the grant for paid.
    if (_inventory && !paid) {
        _inventory->UnmarkGranted(request.heldId);
    }
}

bool ExchangeManager::WriteHeld() {
    if (!_heldFile) {
        return true;
    }
    std::vector<HeldGrant> grants;
    // Writes the complete list, other profiles' grants included, rather than a single change.
    for (const auto& [id, grant] : _kept) {
        grants.push_back(grant);
    }
    return _heldFile->Write(grants);
}

// The save of what is taken back replaces the refused one, so that the disk never gets the grant unannounced.
void ExchangeManager::TakeBack(const ExchangeQueueData& request) {
    if (_inventory && _before) {
        // With 10 coins, a cost of 4 and a new item, this brings back the 10 coins and removes the
        // item.
        _inventory->Restore(*_before);
        if (request.autoSave) {
            _inventory->Save();
        }
    }
}

void ExchangeManager::Unmark(const ExchangeQueueData& request) {
    if (request.marks.empty()) {
        return;
    }
    const FailedWrites::Together together;
    for (const RecordMark& mark : request.marks) {
        // Undone first, so that the save writes the state without the mark.
        mark.Undo();
        mark.Save();
    }
}

bool SaveGrant(IInventory& inventory, const ExchangeQueueData& request) {
    // Groups the marks and the inventory into one result: a false answer makes the output handler
    // throw GrantNotSaved, and both are then dealt with as unsaved.
    FailedWrites::Together together;
    for (const RecordMark& mark : request.marks) {
        mark.Save();
    }
    inventory.Save();
    return together.Commit();
}

void ExchangeManager::RunHeld() {
    // The list is emptied before the requests run, so one that the disk refuses again joins a
    // fresh list and waits for the next signal.
    for (ExchangeQueueData& request : std::exchange(_held, {})) {
        _queueData.push_back(std::move(request));
    }
    // A save inside an output handler may settle the disk; the queue goes on when that output is done.
    if (!_inOutput) {
        StartNext();
    }
}

} // namespace plinkary
