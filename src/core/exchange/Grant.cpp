#include "core/exchange/Grant.h"

#include "engine/storage/FailedWrites.h"

namespace plinkary {

void Grant::Touch(std::shared_ptr<IProfileData> record, std::function<void()> restore) {
    _touched.push_back({std::move(record), std::move(restore)});
}

// The files land together, so that a kill never leaves the goods without their mark nor the reverse. What went back is
// saved together again, so that the newest bytes waiting for each file are the ones without the grant.
bool Grant::Save() {
    {
        FailedWrites::Together together;
        for (const Touched& touched : _touched) {
            touched.record->Save();
        }
        _inventory.Save();
        if (together.Commit()) {
            return true;
        }
    }
    const FailedWrites::Together together;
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
