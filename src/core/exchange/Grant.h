#pragma once

#include "core/inventory/IInventory.h"
#include "core/saves/IProfileData.h"
#include "foundation/Signal.h"
#include "foundation/json/Serializer.h"

#include <functional>
#include <memory>
#include <vector>

namespace plinkary {

/// A payment or a charge made outside an exchange, together with the records that mark it as made (a tier collected,
/// a day claimed, a topic unlocked). Make one before changing anything, change the inventory and the touched records,
/// then `Save`: the goods and their marks reach the disk together, or everything goes back to how it was, in memory
/// and in what waits for the disk, so that nothing is shown as paid that the disk refused. The caller then holds the
/// grant (`GrantHold`) and makes it again once the disk takes writes; its mark, back as it was, still says it is due.
class Grant final {
public:
    explicit Grant(IInventory& inventory) : _inventory(inventory), _before(inventory.CurrentState()) {}
    Grant(const Grant&) = delete;
    Grant& operator=(const Grant&) = delete;

    /// Keeps the record as it is now, to go back to.
    template <JsonRecord T>
    T& Touch(const std::shared_ptr<T>& record) {
        Touch(record,
              [record, before = DeepCopy(*record)] { JsonTarget::InPlace(*record).CopyFrom(JsonSource::Of(before)); });
        return *record;
    }
    /// For a record of which only a part changes, or whose members others hold: `restore` puts that part back.
    void Touch(std::shared_ptr<IProfileData> record, std::function<void()> restore);

    /// Saves the touched records and the inventory. False when the disk refused any of them: all are then back as they
    /// were, and what is written later holds none of the grant.
    [[nodiscard]] bool Save();

private:
    struct Touched {
        std::shared_ptr<IProfileData> record;
        std::function<void()> restore;
    };

    IInventory& _inventory;
    InventoryState _before;
    std::vector<Touched> _touched;
};

/// A grant that the disk refused, made again once the disk has taken everything kept for it. Holding another replaces
/// the first; it ends with its owner.
class GrantHold final {
public:
    void Hold(Callback<> retry);
    void Release() { _waiting.Disconnect(); }

private:
    Connection _waiting;
};

} // namespace plinkary
