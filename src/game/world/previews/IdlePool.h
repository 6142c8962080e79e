#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Zavrinto::Game {

/// Scene objects by key, each in use or idle. Beyond `capacity` idle ones, the longest idle is destroyed.
/// Objects that something else destroys are forgotten.
template <class Key>
class IdlePool {
public:
    explicit IdlePool(std::size_t capacity) : _capacity(capacity) {}

    /// Takes charge of an object that is in use.
    void RegisterMapping(Key key, Engine::SceneObject& item)
    {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.Item; });
        _entries.push_back({std::move(key), &item});
    }

    bool Manages(const Engine::SceneObject* item) const
    {
        return item && std::ranges::any_of(_entries, [item](const Entry& entry) { return entry.Item == item; });
    }

    /// The longest idle of that key, which is then in use; null when there is none.
    Engine::SceneObject* TryGet(const Key& key)
    {
        for (Entry& entry : _entries) {
            if (entry.Item && entry.Kind == key && std::exchange(entry.Idle, false))
                return entry.Item;
        }
        return nullptr;
    }

    /// Makes a managed object idle.
    void Add(Engine::SceneObject& item)
    {
        const auto entry = std::ranges::find_if(_entries, [&](const Entry& each) { return each.Item == &item; });
        entry->Idle = true;
        std::rotate(entry, entry + 1, _entries.end());

        const auto isIdle = [](const Entry& each) { return each.Item && each.Idle; };
        if (static_cast<std::size_t>(std::ranges::count_if(_entries, isIdle)) <= _capacity)
            return;
        const auto oldest = std::ranges::find_if(_entries, isIdle);
        oldest->Item->Destroy();
        _entries.erase(oldest);
    }

private:
    struct Entry {
        Key Kind;
        Engine::Handle<Engine::SceneObject> Item;
        bool Idle = false;
    };

    std::size_t _capacity;
    /// The idle ones are in the order they became so.
    std::vector<Entry> _entries;
};

} // namespace Zavrinto::Game
