#pragma once

#include "engine/scene/Templates.h"

#include <functional>
#include <string>
#include <vector>

namespace plinkary {

/// A row of copies of one template, made one after another in the frames' spare time and set up as each arrives, so
/// that a row of many costs no frame. They come in order, as the last children of their parent. `Complete` makes the
/// rest at once, for when they are wanted.
template <class T>
class CopiesInOrder final : public Owner {
public:
    using SetUp = std::function<void(T& copy, int index)>;

    /// Drops the copies still on their way. Those already made stay: they are the caller's to destroy.
    void Start(Node& parent, int count, SetUp setUp, std::string_view name = TypeName<T>()) {
        Cancel();
        _parent = &parent;
        _name = name;
        _count = count;
        _setUp = std::move(setUp);
        _made.clear();
        MakeNext();
    }

    void Complete() {
        _hurrying = true;
        _coming.Complete();
        while (_parent && Made() < _count) {
            Take(Instantiate<T>(*_parent, _name));
        }
        _hurrying = false;
    }

    void Cancel() {
        _coming.Cancel();
        _count = 0;
    }

    /// Those made so far, in order.
    const std::vector<Handle<T>>& Copies() const { return _made; }

private:
    int Made() const { return static_cast<int>(_made.size()); }

    void MakeNext() {
        if (_parent && Made() < _count) {
            _coming = InstantiateLater<T>(*_parent,
                                          {this,
                                           [this](T& copy) {
                                               Take(copy);
                                               if (!_hurrying) {
                                                   MakeNext();
                                               }
                                           }},
                                          _name);
        }
    }

    void Take(T& copy) {
        _made.emplace_back(&copy);
        _setUp(copy, Made() - 1);
    }

    Handle<Node> _parent;
    std::string _name;
    int _count = 0;
    SetUp _setUp;
    std::vector<Handle<T>> _made;
    LaterCopy _coming;
    bool _hurrying = false;
};

} // namespace plinkary
