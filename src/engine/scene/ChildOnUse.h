#pragma once

#include "engine/scene/Child.h"

#include <functional>

namespace plinkary {

/// Activates a `Loader` and finds that child in what it made.
Node& LoadChild(Node& loader, const char* name);

/// A child inside a `Loader` that the template leaves inactive, since most copies never show it: the first `Make`
/// loads it, at once, and hands it to `setUp`. Until then it tests false, and a copy costs none of its items.
template <class T>
class ChildOnUse final : private ChildBinding, public Handle<T> {
public:
    ChildOnUse(Component* owner, const char* loader, const char* name, std::function<void(T&)> setUp = {})
        : ChildBinding(owner, loader), _childName(name), _setUp(std::move(setUp)) {}

    T& Make() {
        if (!*this) {
            Handle<T>::operator=(As<T>(LoadChild(*_loader, _childName)));
            if (_setUp) {
                _setUp(**this);
            }
        }
        return **this;
    }

private:
    void Bind(Node& root) override { _loader = &root.Require(_name); }

    const char* _childName;
    std::function<void(T&)> _setUp;
    Handle<Node> _loader;
};

} // namespace plinkary
