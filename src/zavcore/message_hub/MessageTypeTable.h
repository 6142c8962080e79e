#pragma once

#include "engine/core/TypeName.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zavrinto::Core {

/// A value per message type, found in a few instructions, since every publication looks one up. Open addressing
/// over the type's address; a value stays where it is until it is taken out.
template <class T>
class MessageTypeTable {
public:
    T* Find(Engine::TypeId type) const
    {
        if (_entries.empty())
            return nullptr;
        for (std::size_t index = Home(type);; index = Next(index)) {
            const Entry& entry = _entries[index];
            if (entry.Type == type)
                return entry.Value.get();
            if (!entry.Type)
                return nullptr;
        }
    }

    T& FindOrAdd(Engine::TypeId type)
    {
        if (T* found = Find(type))
            return *found;
        if (2 * (_count + 1) > _entries.size())
            Resize(std::max<std::size_t>(MinimumSize, 2 * _entries.size()));
        Entry& entry = _entries[FreeIndex(type)];
        entry = {type, std::make_unique<T>()};
        ++_count;
        return *entry.Value;
    }

    /// Null when there is none.
    std::unique_ptr<T> Take(Engine::TypeId type)
    {
        if (!Find(type))
            return nullptr;
        std::size_t vacant = Home(type);
        while (_entries[vacant].Type != type)
            vacant = Next(vacant);
        auto taken = std::move(_entries[vacant].Value);
        _entries[vacant] = {};
        --_count;
        // Moves back each later entry of the run that the gap would hide from its home.
        for (std::size_t index = Next(vacant); _entries[index].Type; index = Next(index)) {
            const std::size_t home = Home(_entries[index].Type);
            const bool homeAfterGap =
                vacant < index ? (home > vacant && home <= index) : (home > vacant || home <= index);
            if (!homeAfterGap) {
                _entries[vacant] = std::move(_entries[index]);
                _entries[index] = {};
                vacant = index;
            }
        }
        return taken;
    }

    template <class Visit>
    void ForEach(Visit visit)
    {
        for (Entry& entry : _entries) {
            if (entry.Type)
                visit(*entry.Value);
        }
    }

private:
    struct Entry {
        Engine::TypeId Type = nullptr;
        std::unique_ptr<T> Value;
    };

    static constexpr std::size_t MinimumSize = 16;

    std::size_t Home(Engine::TypeId type) const
    {
        // Fibonacci hashing: the high bits of the product depend on all bits of the address.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> _shift);
    }
    std::size_t Next(std::size_t index) const { return (index + 1) & (_entries.size() - 1); }

    std::size_t FreeIndex(Engine::TypeId type) const
    {
        std::size_t index = Home(type);
        while (_entries[index].Type)
            index = Next(index);
        return index;
    }

    void Resize(std::size_t size)
    {
        std::vector<Entry> old = std::exchange(_entries, std::vector<Entry>(size));
        _shift = 64 - std::countr_zero(size);
        for (Entry& entry : old) {
            if (entry.Type)
                _entries[FreeIndex(entry.Type)] = std::move(entry);
        }
    }

    std::vector<Entry> _entries;
    std::size_t _count = 0;
    int _shift = 64;
};

} // namespace Zavrinto::Core
