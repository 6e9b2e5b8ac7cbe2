/*
 * Ties routines to the object that starts them, and finds the container its services are resolved
 * from.
 */
#include "engine/Object.h"

#include "engine/Engine.h"

namespace plinkary {

// Without a running engine the handle stays empty, and `GetContainer` asks for the global
// container at each use instead.
Object::Object() : _container(Engine::TryGet() ? &Container::Global() : nullptr) {}

Container& Object::GetContainer() const {
    return _container ? *_container : Container::Global();
}

RoutineHandle Object::StartCoroutine(Routine routine) const {
    return StartRoutine(this, std::move(routine));
}

RoutineHandle Object::StartCoroutine(std::function<Routine()> lambda) const {
    return StartRoutine(this, std::move(lambda));
}

void Object::StopAllCoroutines() const {
    StopRoutines(this);
}

RoutineHandle Object::After(Seconds delay, std::function<void()> action) const {
    // `delay` and `action` live in the lambda, not in the routine, so the lambda itself is handed
    // over.
    return StartCoroutine([delay, action = std::move(action)]() -> Routine {
        co_await WaitForSeconds(delay);
        action();
    });
}

} // namespace plinkary
