/*
 * Keeps timers by id and refuses to replace one that is still running. CloudTimeManager answers
 * queries from its runtime map, while its other map is the one that is saved; Initialize copies
 * the saved map into the runtime one. TimeManager uses a single, saved map for both.
 */
#include "core/time/TimeManager.h"

#include "core/time/TimeSystem.h"

namespace plinkary {
namespace {

template <class Unit>
std::shared_ptr<Unit> Find(const TimersById<Unit>& timers, const std::string& id) {
    return timers.contains(id) ? timers.at(id) : nullptr;
}

template <class Unit>
std::vector<std::shared_ptr<Unit>> All(const TimersById<Unit>& timers) {
    std::vector<std::shared_ptr<Unit>> all;
    for (const auto& [id, timer] : timers) {
        all.push_back(timer);
    }
    return all;
}

// A missing timer counts as not running. The time is the anchored one, so the developer switch to
// device time has no effect here.
bool IsRunning(const std::shared_ptr<CloudTimeUnit>& timer) {
    return timer && !timer->Expired(TimeSystem::CloudTimeNow());
}

void LogAlreadyStarted(const std::string& id) {
    Log::Error("The timer with id {} had been started", id);
}

} // namespace

void CloudTimeManager::Initialize() {
    if (!std::exchange(_isInitialize, true) && !_activeTimer.empty()) {
        // This replaces the whole runtime map, so call it before adding timers that are not saved.
        // The copy shares the timer objects: a change made through GetTimer also reaches the saved
        // map.
        _runtimeTimer = _activeTimer;
    }
}

void CloudTimeManager::AddTimer(const CloudTimeUnit& unit, bool needSave) {
    const auto timer = std::make_shared<CloudTimeUnit>(unit);
    if (IsRunning(GetTimer(timer->Id))) {
        LogAlreadyStarted(timer->Id);
    } else {
        _runtimeTimer[timer->Id] = timer;
    }
    // The saved map is judged on its own, so a timer first added without saving can still be saved
    // by a later call.
    if (needSave && !IsRunning(Find(_activeTimer, timer->Id))) {
        _activeTimer[timer->Id] = timer;
    }
}

std::shared_ptr<CloudTimeUnit> CloudTimeManager::GetTimer(const std::string& id) const {
    return Find(_runtimeTimer, id);
}

std::vector<std::shared_ptr<CloudTimeUnit>> CloudTimeManager::ActiveTimer() const {
    return All(_runtimeTimer);
}

// The id is a copy because it may come from the very timer that the first erase destroys, and the
// second erase still needs it.
void CloudTimeManager::RemoveTimer(std::string id) {
    _runtimeTimer.erase(id);
    _activeTimer.erase(id);
}

void TimeManager::AddTimer(const TimeUnit& unit) {
    if (const auto existing = GetTimer(unit.id); existing && !existing->Expired()) {
        LogAlreadyStarted(unit.id);
    } else {
        _activeTimer[unit.id] = std::make_shared<TimeUnit>(unit);
    }
}

std::shared_ptr<TimeUnit> TimeManager::GetTimer(const std::string& id) const {
    return Find(_activeTimer, id);
}

std::vector<std::shared_ptr<TimeUnit>> TimeManager::ActiveTimer() const {
    return All(_activeTimer);
}

} // namespace plinkary
