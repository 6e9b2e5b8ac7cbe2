#pragma once

#include "core/exchange/HeldGrants.h"
#include "core/exchange/IExchangeManager.h"
#include "foundation/collections/OrderedMap.h"

#include <deque>
#include <optional>
#include <vector>

namespace plinkary {

/// The queue of exchanges. A request leaves it when its input handler has answered; its output follows at once.
/// A grant that the disk refuses is taken back, inventory and cost alike, and held or failed as the request says.
/// A held exchange is also written to the file of held grants, so that a restart before the disk has room pays it.
class ExchangeManager final : public IExchangeManager, public Owner {
public:
    /// Without an inventory to go back to, a grant that cannot be saved fails and stays in memory. Without a file of
    /// held grants, a held exchange ends with the process.
    explicit ExchangeManager(std::shared_ptr<IInventory> inventory = nullptr,
                             std::shared_ptr<HeldGrantsFile> heldFile = nullptr, std::string profile = {});

    /// Runs again what the last run held for this profile and did not pay; what it pays waits for the menu
    /// (`TakePaidSinceLastRun`), since whoever asked is gone. Call it once the handlers are in.
    void ResumeHeld();

    void AddInputHandler(std::shared_ptr<IExchangeInputHandler> handler) override;
    void AddOutputHandler(std::shared_ptr<IExchangeOutputHandler> handler) override;
    void Process(std::shared_ptr<ExchangeInfo> exchangeInfo, ExchangeComplete onComplete, ExchangeFailed onFailed,
                 InventoryUpdateSource source = {}, bool autoSave = true, WhenUnsaved whenUnsaved = WhenUnsaved::Hold,
                 std::vector<RecordMark> marks = {}) override;
    std::vector<ExchangeOutputData> TakePaidSinceLastRun() override { return std::exchange(_paidSinceLastRun, {}); }

private:
    void StartNext();
    void OnInputComplete(const ExchangeInputResult& result);
    void ProcessOutput(const ExchangeQueueData& request);
    void ProcessOutputNow(const ExchangeQueueData& request);
    void TakeBack(const ExchangeQueueData& request);
    /// The exchange failed: its marks go back, and so does what the disk holds of them.
    static void Unmark(const ExchangeQueueData& request);
    /// The disk takes writes again.
    void RunHeld();
    void Hold(ExchangeQueueData request);
    /// The held exchange is paid, or can no longer be.
    void Settle(const ExchangeQueueData& request, bool paid);
    /// False when the file did not take it.
    bool WriteHeld();

    std::vector<std::shared_ptr<IExchangeInputHandler>> _processInputQueue;
    std::vector<std::shared_ptr<IExchangeOutputHandler>> _processOutputQueue;
    std::deque<ExchangeQueueData> _queueData;
    std::shared_ptr<IInventory> _inventory;
    /// Before the request in hand took its cost.
    std::optional<InventoryState> _before;
    std::vector<ExchangeQueueData> _held;
    std::shared_ptr<HeldGrantsFile> _heldFile;
    std::string _profile;
    /// What the file holds: the held exchanges of this run and those of other profiles, by id.
    /// In the order held, which is the order in which a later start pays them.
    OrderedMap<std::string, HeldGrant> _kept;
    std::vector<ExchangeOutputData> _paidSinceLastRun;
    bool _awaitingInput = false;
    bool _inOutput = false;
};

} // namespace plinkary
