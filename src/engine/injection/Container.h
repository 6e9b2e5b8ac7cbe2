#pragma once

#include "foundation/Owner.h"
#include "foundation/TypeName.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace plinkary {

class Node;
class Object;

/// Hands out services by type. A child container sees its parent's bindings and may hide them with its own.
class Container final : public Owner {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    ~Container() override;

    static Container& Global();

    /// Replaces the global container with an empty one. Whatever exists already keeps the old services until the next
    /// single scene load has destroyed it, so nothing finds a service missing in its last frame.
    static void UnbindAll();

    /// The container shares ownership. A second binding of a type replaces the first.
    template <class T>
    T& Bind(std::type_identity_t<std::shared_ptr<T>> instance) {
        T* const object = instance.get();
        Add({KeyOf<T>(), object, std::move(instance), Lifetime::Forever()});
        return *object;
    }

    /// Binds a component, or another owner that lives elsewhere, for as long as it exists.
    template <class T, std::derived_from<Owner> U>
    U& Bind(U* instance) {
        Add({KeyOf<T>(), static_cast<T*>(instance), nullptr, instance});
        return *instance;
    }

    /// Makes a `T` and binds it.
    template <class T, class... Args>
    T& BindNew(Args&&... args) {
        return Bind<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }

    template <class T>
    void Unbind() {
        Remove(KeyOf<T>());
    }

    template <class T>
    T* TryResolve() const {
        const Binding* binding = Find(KeyOf<T>());
        return binding ? static_cast<T*>(binding->object) : nullptr;
    }

    /// Throws, naming the type, when nothing is bound.
    template <class T>
    T& Resolve() const {
        return *static_cast<T*>(Require(KeyOf<T>()).object);
    }

    /// For a type that was bound as a shared pointer.
    template <class T>
    std::shared_ptr<T> ResolveShared() const {
        return std::static_pointer_cast<T>(Require(KeyOf<T>()).shared);
    }

    /// From now on the object takes its services from this container.
    void Inject(Object& object);
    /// The same for every component on the node and below it, present and future.
    void Inject(Node& node);

private:
    struct Binding {
        TypeKey key;
        void* object;
        std::shared_ptr<void> shared;
        Lifetime lifetime;
    };

    void Add(Binding binding);
    void Remove(TypeKey key);
    const Binding* Find(TypeKey key) const;
    const Binding& Require(TypeKey key) const;

    Handle<Container> _parent;
    std::vector<Binding> _bindings;
};

/// Holds the global container, and those that a restart has replaced but whose users still exist.
class ContainerRoot {
public:
    Container& Global() { return *_global; }
    void Retire();
    void DropRetired();
    void Clear();

private:
    std::unique_ptr<Container> _global = std::make_unique<Container>();
    std::vector<std::unique_ptr<Container>> _retired;
};

} // namespace plinkary
