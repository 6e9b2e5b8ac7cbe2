#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace plinkary {

class Owner;

/// Tells whether an owner still exists, without keeping it alive.
class Lifetime {
public:
    /// A lifetime that is already over.
    Lifetime() = default;
    Lifetime(const Owner* owner);

    /// For work that refers to nothing that could go away.
    static Lifetime Forever();

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Something that routines, tweens, subscriptions and reply callbacks belong to. They all end with it.
class Owner {
public:
    Owner() = default;
    /// A copy is a new owner: it takes over nothing that belongs to the original.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { EndLifetime(); }

    Lifetime GetLifetime() const { return Lifetime(_alive); }

protected:
    /// Ends everything owned ahead of the destructor.
    void EndLifetime() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

inline Lifetime::Lifetime(const Owner* owner) : Lifetime(owner ? owner->GetLifetime() : Lifetime()) {}

inline Lifetime Lifetime::Forever() {
    static const auto always = std::make_shared<const bool>(true);
    return Lifetime(always);
}

/// A weak pointer to an owner. It reads as null once the owner is gone, and throws instead of dangling.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _lifetime(object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) {
            throw std::logic_error("The object behind this handle does not exist");
        }
        return _object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace plinkary
