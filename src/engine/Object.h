#pragma once

#include "engine/Time.h"
#include "engine/injection/Container.h"
#include "engine/routines/Routine.h"
#include "foundation/Signal.h"

namespace plinkary {

/// The base of everything in the game that uses services or runs routines: jobs, requests, systems, components.
class Object : public Owner {
public:
    Object();

    /// The global container, unless another one injected this object and still exists.
    Container& GetContainer() const;

    /// See `StartRoutine`. The routine ends with this object.
    RoutineHandle StartCoroutine(Routine routine) const;
    RoutineHandle StartCoroutine(std::function<Routine()> lambda) const;
    void StopAllCoroutines() const;

    /// Calls `action` after `delay` of game time, unless this object has gone by then.
    RoutineHandle After(Seconds delay, std::function<void()> action) const;

private:
    friend class Container;
    Handle<Container> _container;
};

/// A service that an object uses: `Inject<GameData> _gameData{this};`. `T` may be only declared.
///
/// It is looked up at each use, so services may need each other and may be bound in any order.
template <class T>
class Inject {
public:
    explicit Inject(const Object* owner) : _owner(owner) {}
    Inject(const Inject&) = delete;
    Inject& operator=(const Inject&) = delete;

    /// These throw, naming the type, when it is not bound.
    T* operator->() const { return &**this; }
    T& operator*() const { return _owner->GetContainer().template Resolve<T>(); }
    std::shared_ptr<T> Shared() const { return _owner->GetContainer().template ResolveShared<T>(); }

    T* TryGet() const { return _owner->GetContainer().template TryResolve<T>(); }
    explicit operator bool() const { return TryGet() != nullptr; }

private:
    const Object* _owner;
};

} // namespace plinkary
