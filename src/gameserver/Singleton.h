#pragma once

#include "engine/Engine.h"

namespace plinkary {

/// Gives a class of the game-server library its one instance, made at first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& instance = Slot();
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    /// The next `Instance` is a fresh one, so keep no reference to it.
    static void Reset() { Slot().reset(); }
    static bool HasInstance() { return Slot() != nullptr; }

protected:
    /// Makes `replacement` the instance; the old one goes at once.
    static T& Replace(std::unique_ptr<T> replacement) {
        auto& instance = Slot();
        instance = std::move(replacement);
        return *instance;
    }

private:
    static std::unique_ptr<T>& Slot() { return ProcessWide<std::unique_ptr<T>>(); }
};

} // namespace plinkary
