#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// A member of a component that is tied to the component's template when the component is added.
class ChildBinding {
public:
    ChildBinding(Component* owner, const char* name) : _name(name) { owner->_bindings.push_back(this); }
    ChildBinding(const ChildBinding&) = delete;
    ChildBinding& operator=(const ChildBinding&) = delete;

    virtual void Bind(Node& root) = 0;

protected:
    ~ChildBinding() = default;

    template <class T>
    static T* As(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return &node.GetOrAddComponent<T>();
        }
    }

    const char* _name;
};

/// The template's item of that `objectName`, as a `Node` or with a component `T` on it:
/// `Child<Label> _title{this, "title"};`. The name "." is the component's own node. A missing item fails by name.
template <class T>
class Child final : private ChildBinding, public Handle<T> {
public:
    using ChildBinding::ChildBinding;

private:
    void Bind(Node& root) override { Handle<T>::operator=(As<T>(root.Require(_name))); }
};

/// A child that only some of a component's templates have. It tests false in the others.
template <class T>
class OptionalChild final : private ChildBinding, public Handle<T> {
public:
    using ChildBinding::ChildBinding;

private:
    void Bind(Node& root) override {
        if (Node* node = root.Find(_name)) {
            Handle<T>::operator=(As<T>(*node));
        }
    }
};

/// Every item of that name, in the template's order.
template <class T>
class ChildList final : private ChildBinding, public std::vector<Handle<T>> {
public:
    using ChildBinding::ChildBinding;

private:
    void Bind(Node& root) override {
        for (Node* node : root.FindAll(_name)) {
            this->push_back(As<T>(*node));
        }
    }
};

} // namespace plinkary
