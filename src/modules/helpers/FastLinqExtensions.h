/*
 * Free templates that read a sequence through its own begin, end, size and at, and hand entries
 * back by value, so a result is a copy that stays usable after the sequence changes. Random
 * choices go through RandomIndex, which takes its number from the engine's shared generator. It
 * gives 0 for a size of 0 as well, so its callers turn empty sequences away first. PopRandom is
 * the one function here that changes the sequence it is given.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Zavrinto::Modules::FastLinqExtensions {

// Queries over a vector or an array, which stop at the first entry that decides them and allocate only their result.
// The "OrDefault" forms give the element type's empty value where the others throw.

template <class Sequence>
using ItemOf = typename Sequence::value_type;

template <class Sequence>
ItemOf<Sequence> First(const Sequence& items)
{
    // The checked access makes an empty sequence throw std::out_of_range.
    return items.at(0);
}

template <class Sequence, class Condition>
ItemOf<Sequence> First(const Sequence& items, Condition accepts)
{
    const auto found = std::ranges::find_if(items, accepts);
    if (found == items.end())
        throw Engine::InvalidOperationException("No items match the specified search criteria.");
    return *found;
}

template <class Sequence>
ItemOf<Sequence> FirstOrDefault(const Sequence& items)
{
    return items.empty() ? ItemOf<Sequence>{} : items.front();
}

template <class Sequence, class Condition>
ItemOf<Sequence> FirstOrDefault(const Sequence& items, Condition accepts)
{
    const auto found = std::ranges::find_if(items, accepts);
    return found == items.end() ? ItemOf<Sequence>{} : *found;
}

template <class Sequence>
ItemOf<Sequence> Last(const Sequence& items)
{
    // For an empty sequence the unsigned size wraps round to a huge index, which the checked
    // access rejects with std::out_of_range.
    return items.at(items.size() - 1);
}

template <class Sequence>
ItemOf<Sequence> LastOrDefault(const Sequence& items)
{
    return items.empty() ? ItemOf<Sequence>{} : items.back();
}

template <class Sequence>
ItemOf<Sequence> Single(const Sequence& items)
{
    // The two failures differ in type: several entries throw InvalidOperationException here, none
    // throws std::out_of_range below.
    if (items.size() > 1)
        throw Engine::InvalidOperationException("Sequence contains more than one element");
    return items.at(0);
}

/// Still throws for several.
template <class Sequence>
ItemOf<Sequence> SingleOrDefault(const Sequence& items)
{
    return items.empty() ? ItemOf<Sequence>{} : Single(items);
}

template <class Sequence>
bool Any(const Sequence& items)
{
    return !items.empty();
}

template <class Sequence, class Condition>
bool Any(const Sequence& items, Condition accepts)
{
    return std::ranges::any_of(items, accepts);
}

template <class Sequence, class Condition>
bool All(const Sequence& items, Condition accepts)
{
    // True for an empty sequence, where no entry can refuse.
    return std::ranges::all_of(items, accepts);
}

template <class Sequence>
bool IsEmpty(const Sequence& items)
{
    return items.empty();
}

template <class Sequence>
std::vector<ItemOf<Sequence>> ToList(const Sequence& items)
{
    return {items.begin(), items.end()};
}

/// Draws nothing from the shared generator when there is no choice.
inline int RandomIndex(std::size_t count)
{
    return count > 1 ? Engine::Random::Shared().Range(0, static_cast<int>(count)) : 0;
}

template <class Sequence>
ItemOf<Sequence> Random(const Sequence& items)
{
    return items.empty() ? ItemOf<Sequence>{} : items[RandomIndex(items.size())];
}

template <class T>
T PopRandom(std::vector<T>& items)
{
    if (items.empty())
        return {};
    const auto chosen = items.begin() + RandomIndex(items.size());
    // The entry is moved out before the erasure shifts the later ones down over its place. The
    // rest keep their order.
    T item = std::move(*chosen);
    items.erase(chosen);
    return item;
}

/// The action takes an entry, or an entry and its index.
template <class Sequence, class Action>
void ForEach(const Sequence& items, Action action)
{
    [[maybe_unused]] int index = 0;
    for (const auto& item : items) {
        // The form with an index is tested first, so an action that accepts both forms gets the
        // index, counted from 0.
        if constexpr (std::is_invocable_v<Action&, decltype(item), int>)
            action(item, index++);
        else
            action(item);
    }
}

inline bool Contains(std::string_view text, char character)
{
    return text.find(character) != std::string_view::npos;
}

} // namespace Zavrinto::Modules::FastLinqExtensions
