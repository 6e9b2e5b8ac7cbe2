/*
 * Stores services by type and looks them up through the chain of parents. The global container is
 * swapped for an empty one on retirement, and the old one lives on until it is dropped.
 */
#include "engine/injection/Container.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"

namespace plinkary {

Container::~Container() {
    // Newest first, so that a service's destructor still finds those it was built on.
    while (!_bindings.empty()) {
        Remove(_bindings.back().key);
    }
}

Container& Container::Global() {
    return Engine::Get().GetContainers().Global();
}

void Container::UnbindAll() {
    Engine::Get().GetContainers().Retire();
}

void Container::Inject(Object& object) {
    object._container = this;
}

void Container::Inject(Node& node) {
    node._container = this;
    for (Component* component : node.GetComponentsInChildren<Component>()) {
        Inject(*component);
    }
}

void Container::Add(Binding binding) {
    // Removing first keeps one binding per type and puts the replacement at the back, where the
    // destructor's order counts it as newest.
    Remove(binding.key);
    _bindings.push_back(std::move(binding));
}

void Container::Remove(TypeKey key) {
    if (const auto found = std::ranges::find(_bindings, key, &Binding::key); found != _bindings.end()) {
        // The binding is moved out and erased before it dies at the end of this block, so a
        // service's destructor that uses this container finds the vector in order.
        const Binding removed = std::move(*found);
        _bindings.erase(found);
    }
}

const Container::Binding* Container::Find(TypeKey key) const {
    // A binding whose owner has gone no longer hides the parent's.
    for (const Binding& binding : _bindings) {
        if (binding.key == key && binding.lifetime.IsAlive()) {
            return &binding;
        }
    }
    return _parent ? _parent->Find(key) : nullptr;
}

const Container::Binding& Container::Require(TypeKey key) const {
    const Binding* binding = Find(key);
    if (!binding || !binding->object) {
        throw std::logic_error(fmt::format("Nothing is bound as {}", *key));
    }
    return *binding;
}

void ContainerRoot::Retire() {
    _retired.push_back(std::exchange(_global, std::make_unique<Container>()));
}

void ContainerRoot::DropRetired() {
    const auto dropped = std::exchange(_retired, {});
}

void ContainerRoot::Clear() {
    Retire();
    DropRetired();
}

} // namespace plinkary
