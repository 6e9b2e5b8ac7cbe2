#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace plinkary {

/// A map that iterates in the order of insertion. It has std::map's interface and, like it, never moves its entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }
    bool contains(const Key& key) const { return _index.contains(key); }
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        if (const auto existing = find(key); existing != end()) {
            return {existing, false};
        }
        const auto added = _entries.emplace(end(), key, Value(std::forward<Arguments>(arguments)...));
        _index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    /// An existing key keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (const auto existing = find(key); existing != end()) {
            existing->second = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    iterator erase(const_iterator entry) {
        _index.erase(entry->first);
        return _entries.erase(entry);
    }
    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) {
            return 0;
        }
        erase(entry);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    template <class Entries>
    void InsertAll(const Entries& entries) {
        for (const auto& [key, value] : entries) {
            try_emplace(key, value);
        }
    }

    std::list<value_type> _entries;
    std::map<Key, iterator> _index;
};

} // namespace plinkary
