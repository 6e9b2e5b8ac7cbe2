#pragma once

#include "engine/scene/Templates.h"

#include <algorithm>

namespace plinkary {

/// Hands out copies of a template and takes them back for reuse, the last returned first.
template <class T>
class Pool {
public:
    /// Returned items wait under `deactiveRoot`, which the template keeps out of sight.
    Pool(Node& activeRoot, Node& deactiveRoot, std::string_view templateName = TypeName<T>())
        : _activeRoot(&activeRoot), _deactiveRoot(&deactiveRoot), _templateName(templateName) {}

    T& GetOrCreate(Node& parent) {
        std::erase_if(_deactives, std::logical_not());
        if (_deactives.empty()) {
            return *_actives.emplace_back(&Instantiate<T>(parent, _templateName));
        }
        T& item = *_actives.emplace_back(_deactives.back());
        _deactives.pop_back();
        item.GetNode().SetParent(parent);
        return item;
    }

    std::vector<T*> Get(int count, Node* root = nullptr) {
        std::vector<T*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(&GetOrCreate(root ? *root : *_activeRoot));
        }
        return items;
    }

    /// An item that has been returned already is ignored.
    void Recycle(T& item) {
        if (std::ranges::find(_deactives, &item, &Handle<T>::Get) == _deactives.end()) {
            std::erase(_actives, &item);
            item.GetNode().SetParent(*_deactiveRoot);
            _deactives.emplace_back(&item);
        }
    }

    void RecycleAll() {
        for (const Handle<T>& item : std::exchange(_actives, {})) {
            if (item) {
                Recycle(*item);
            }
        }
    }

private:
    Handle<Node> _activeRoot;
    Handle<Node> _deactiveRoot;
    std::string _templateName;
    std::vector<Handle<T>> _actives;
    std::vector<Handle<T>> _deactives;
};

} // namespace plinkary
