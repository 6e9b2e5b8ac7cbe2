#pragma once

#include "foundation/collections/Lists.h"

#include <memory>
#include <typeinfo>

namespace plinkary {

/// The first element that is a `T` itself, not something derived from it; null when there is none.
template <class T, class Base>
std::shared_ptr<T> FindExactType(const std::vector<std::shared_ptr<Base>>& list) {
    return std::static_pointer_cast<T>(FindFirst(list, [](const Base& item) { return typeid(item) == typeid(T); }));
}

} // namespace plinkary
