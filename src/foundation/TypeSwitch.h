#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <typeindex>

/// Chooses an action by a type known only at run time.
namespace plinkary::TypeSwitch {

struct CaseInfo {
    /// None for a default case.
    std::optional<std::type_index> target;
    std::function<void()> action;
};

template <class T>
CaseInfo Case(std::function<void()> action) {
    return {typeid(T), std::move(action)};
}

inline CaseInfo Default(std::function<void()> action) {
    return {std::nullopt, std::move(action)};
}

/// Runs the first case that is a default or names exactly that type.
inline void Do(std::type_index type, std::initializer_list<CaseInfo> cases) {
    for (const CaseInfo& entry : cases) {
        if (!entry.target || entry.target == type) {
            entry.action();
            return;
        }
    }
}

} // namespace plinkary::TypeSwitch
