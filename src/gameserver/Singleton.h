#pragma once

#include "engine/Engine.h"

namespace plinkary {

/// Gives a class of the game-server library its one instance, made at first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& instance = ProcessWide<std::unique_ptr<T>>();
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    /// The next `Instance` is a fresh one, so keep no reference to it.
    static void Reset() { ProcessWide<std::unique_ptr<T>>().reset(); }
};

} // namespace plinkary
