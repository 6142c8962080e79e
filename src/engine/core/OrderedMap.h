#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that iterates in insertion order. Look-up is linear, so it suits tables of up to some hundred entries.
/// Inserting and erasing invalidate references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const auto& key)
    {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(const auto& key) const
    {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// The value, or null.
    Value* TryGet(const auto& key)
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* TryGet(const auto& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }

    Value ValueOr(const auto& key, Value fallback = {}) const
    {
        const Value* value = TryGet(key);
        return value ? *value : fallback;
    }

    Value& at(const auto& key)
    {
        if (Value* value = TryGet(key))
            return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    const Value& at(const auto& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args)
    {
        if (const auto found = find(key); found != end())
            return {found, false};
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        return {end() - 1, true};
    }

    /// A replaced value keeps its place.
    void insert_or_assign(const Key& key, Value value)
    {
        if (Value* existing = TryGet(key))
            *existing = std::move(value);
        else
            _entries.emplace_back(key, std::move(value));
    }

    iterator erase(iterator position) { return _entries.erase(position); }
    bool erase(const Key& key)
    {
        const auto found = find(key);
        if (found == end())
            return false;
        _entries.erase(found);
        return true;
    }

    /// Copies, safe to walk while the map changes.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Engine
