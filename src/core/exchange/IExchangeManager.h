#pragma once

#include "core/exchange/ExchangeInfo.h"
#include "core/exchange/RecordMark.h"
#include "core/inventory/IInventory.h"

namespace plinkary {

struct ExchangeInputResult {
    bool success = true;
    int errorCode = 0;
    std::string message = "Success";
};

struct ExchangeOutputData {
    std::shared_ptr<ExchangeInfo> exchangeInfo;
    /// What was granted, in order, each with the quantity that the player received.
    std::vector<Reward> receives;
};

using ExchangeComplete = Callback<const ExchangeOutputData&>;
/// Takes an error code and a message.
using ExchangeFailed = Callback<int, const std::string&>;

/// What an exchange does when the disk refuses the save of its grant. Either way the grant is taken back first, so
/// that nothing shows as paid that is not saved.
enum class WhenUnsaved {
    /// Runs again once the disk takes writes again, and completes only then.
    Hold,
    /// Fails, for a grant that is delivered again by someone else, as the store does with a purchase it still holds.
    Fail,
};

/// Thrown by an output handler whose grant the disk refused.
struct GrantNotSaved : std::runtime_error {
    GrantNotSaved() : std::runtime_error("The grant could not be saved") {}
};

/// An exchange that was asked for.
struct ExchangeQueueData {
    std::shared_ptr<ExchangeInfo> exchangeInfo;
    ExchangeComplete onCompleted;
    ExchangeFailed onFailed;
    InventoryUpdateSource source;
    bool autoSave = true;
    WhenUnsaved whenUnsaved = WhenUnsaved::Hold;
    /// Set once the exchange is held: its entry among the held grants and in the inventory's ledger.
    std::string heldId;
    /// The caller's marks of the claim, made already: saved with the goods, held with them, and undone on failure.
    std::vector<RecordMark> marks;
};

/// Saves the inventory with the request's marks, so that they reach the disk together. False when the disk refused
/// any of them.
bool SaveGrant(IInventory& inventory, const ExchangeQueueData& request);

/// Takes the cost of the exchanges of one kind.
class IExchangeInputHandler {
public:
    virtual ~IExchangeInputHandler() = default;
    virtual bool CanProcess(const ExchangeInfo& exchangeInfo) const = 0;
    /// Calls `onResult` once, now or later.
    virtual void Process(const ExchangeInfo& exchangeInfo, Callback<const ExchangeInputResult&> onResult,
                         const InventoryUpdateSource& source) = 0;
};

/// Grants the rewards of an exchange that has been paid for.
class IExchangeOutputHandler {
public:
    virtual ~IExchangeOutputHandler() = default;
    /// False leaves the request to the next handler.
    virtual bool Process(const ExchangeQueueData& request) = 0;
};

/// Runs exchanges one at a time, in the order in which they were asked for.
class IExchangeManager {
public:
    virtual ~IExchangeManager() = default;
    virtual void AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) = 0;
    virtual void AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) = 0;
    /// May complete inside this call. A null exchange fails. `marks` are the caller's records that say the claim is
    /// made (`RecordMark::Make`): they land with the goods, and a failure undoes them.
    virtual void Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete,
                         ExchangeFailed onFailed, InventoryUpdateSource source = {}, bool autoSave = true,
                         WhenUnsaved whenUnsaved = WhenUnsaved::Hold, std::vector<RecordMark> marks = {}) = 0;
    /// What the exchanges held by an earlier run have paid since, for the menu to show, since whoever asked is gone.
    /// Each is handed out once.
    virtual std::vector<ExchangeOutputData> TakePaidSinceLastRun() = 0;
};

} // namespace plinkary
