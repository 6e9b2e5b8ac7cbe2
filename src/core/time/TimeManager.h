#pragma once

#include "core/saves/IProfileData.h"
#include "core/time/TimeUnit.h"
#include "foundation/collections/OrderedMap.h"

#include <memory>
#include <vector>

namespace plinkary {

template <class Unit>
using TimersById = OrderedMap<std::string, std::shared_ptr<Unit>>;

/// The running timers on the anchored clock, some of them saved. The caller saves the record after a change.
class CloudTimeManager final : public IProfileData {
public:
    PV_RECORD(CloudTimeManager, (IProfileData), _activeTimer)

    /// Takes up the saved timers, once.
    void Initialize();
    /// An unexpired timer of the same id stays.
    void AddTimer(const CloudTimeUnit& unit, bool needSave);
    std::shared_ptr<CloudTimeUnit> GetTimer(const std::string& id) const;
    std::vector<std::shared_ptr<CloudTimeUnit>> ActiveTimer() const;
    void RemoveTimer(std::string id);
    void RemoveTimer(const CloudTimeUnit& unit) { RemoveTimer(unit.Id); }
    /// Leaves the saved timers alone.
    void ClearTimer() { _runtimeTimer.clear(); }

private:
    TimersById<CloudTimeUnit> _activeTimer;
    TimersById<CloudTimeUnit> _runtimeTimer;
    bool _isInitialize = false;
};

/// The saved timers on the device's clock. The caller saves the record after a change.
class TimeManager final : public IProfileData {
public:
    PV_RECORD(TimeManager, (IProfileData), _activeTimer)

    /// An unexpired timer of the same id stays.
    void AddTimer(const TimeUnit& unit);
    std::shared_ptr<TimeUnit> GetTimer(const std::string& id) const;
    std::vector<std::shared_ptr<TimeUnit>> ActiveTimer() const;
    void RemoveTimer(const std::string& id) { _activeTimer.erase(id); }
    void RemoveTimer(const TimeUnit& unit) { RemoveTimer(unit.id); }
    void ClearTimer() { _activeTimer.clear(); }

private:
    TimersById<TimeUnit> _activeTimer;
};

} // namespace plinkary
