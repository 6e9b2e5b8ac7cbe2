#include "core/exchange/Grant.h"

#include "engine/storage/FailedWrites.h"

namespace plinkary {

void Grant::Touch(std::shared_ptr<IProfileData> record, std::function<void()> restore) {
    _touched.push_back({std::move(record), std::move(restore)});
}

// Every save is tried even after a refusal, and what went back is saved again, so that the newest bytes waiting for
// each file are the ones without the grant, whichever of them the disk took.
bool Grant::Save() {
    bool saved = true;
    for (const Touched& touched : _touched) {
        saved = touched.record->Save() && saved;
    }
    saved = _inventory.Save() && saved;
    if (saved) {
        return true;
    }
    for (const Touched& touched : _touched) {
        touched.restore();
        touched.record->Save();
    }
    _inventory.Restore(_before);
    _inventory.Save();
    return false;
}

void GrantHold::Hold(Callback<> retry) {
    _waiting.Disconnect();
    const Lifetime owner = retry.GetOwner();
    _waiting = FailedWrites::Get().onSettled.Connect(owner, [this, retry = std::move(retry)] {
        _waiting.Disconnect();
        retry();
    });
}

} // namespace plinkary
