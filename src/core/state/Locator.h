#pragma once

#include "engine/Engine.h"

#include <memory>

namespace plinkary {

/// One instance of a type, for plain code that is not injected. It survives a reboot.
template <class T>
class Locator {
public:
    /// The locator shares in keeping the instance alive.
    static void Set(std::shared_ptr<T> instance) {
        ProcessWide<Locator>()._find = [instance] { return instance.get(); };
    }
    /// For an object that something else owns: it reads as null once it is gone.
    static void Set(Handle<T> instance) {
        ProcessWide<Locator>()._find = [instance] { return instance.Get(); };
    }
    static void Set(std::nullptr_t) { ProcessWide<Locator>()._find = nullptr; }

    /// Null until set.
    static T* Instance() {
        const auto& find = ProcessWide<Locator>()._find;
        return find ? find() : nullptr;
    }

private:
    std::function<T*()> _find;
};

} // namespace plinkary
