#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace plinkary {

/// The element at `index`, or nothing when the index is outside the list.
template <class T>
std::optional<T> SafeGetByIndex(const std::vector<T>& source, int index) {
    return index >= 0 && index < std::ssize(source) ? std::optional(source[static_cast<std::size_t>(index)])
                                                    : std::nullopt;
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The position of the first equal element, or -1.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Removes the first equal element, and tells whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

/// In a list of pointers, the first that is not null and whose target passes the test; null when there is none.
template <class Pointer, class Predicate>
Pointer FindFirst(const std::vector<Pointer>& list, Predicate passes) {
    const auto found = std::ranges::find_if(list, [&](const Pointer& item) { return item && passes(*item); });
    return found == list.end() ? nullptr : *found;
}

/// In a list of pointers to records, the first with that `id`; null when there is none.
template <class Pointer, class Id>
Pointer FindById(const std::vector<Pointer>& list, const Id& id) {
    return FindFirst(list, [&](const auto& record) { return record.id == id; });
}

/// The value under `key`, or the fallback.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto entry = map.find(key);
    return entry == map.end() ? fallback : entry->second;
}

} // namespace plinkary
