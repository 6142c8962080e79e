#pragma once

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Zavrinto::Modules::ListExtensions {

// Queries over lists, in index order. Where nothing is found they give the element type's empty value.

/// Never shortens.
template <class T>
void SetLength(std::vector<T>& list, std::size_t count)
{
    list.resize(std::max(list.size(), count));
}

/// Throws for an index outside the list.
template <class T>
void Swap(std::vector<T>& list, int first, int second)
{
    std::swap(list.at(first), list.at(second));
}

/// -1 when nothing matches.
template <class T, class Predicate>
int FindIndex(const std::vector<T>& list, Predicate matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Throws for an item that is not in the list.
template <class T>
void SwapItems(std::vector<T>& list, const T& first, const T& second)
{
    Swap(list, FindIndex(list, [&](const T& item) { return item == first; }),
         FindIndex(list, [&](const T& item) { return item == second; }));
}

/// Wraps on overflow.
template <class T, class Selector = std::identity>
int Sum(const std::vector<T>& list, Selector select = {})
{
    std::uint32_t sum = 0;
    for (const T& item : list)
        sum += static_cast<std::uint32_t>(std::invoke(select, item));
    return static_cast<int>(sum);
}

/// The first index of an ascending list whose entry is at least `value`; -1 when there is none.
int BinarySearchRangeIndex(const std::vector<int>& list, int value);
std::string Join(const std::vector<std::string>& list, std::string_view separator);
/// Throws when `start` is beyond the end.
std::vector<int> Range(int start, int excludedEnd);

template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& list, Predicate matches)
{
    std::vector<T> found;
    std::ranges::copy_if(list, std::back_inserter(found), matches);
    return found;
}

template <class T, class Map>
auto Select(const std::vector<T>& list, Map map)
{
    std::vector<std::remove_cvref_t<std::invoke_result_t<Map&, const T&>>> mapped;
    mapped.reserve(list.size());
    std::ranges::transform(list, std::back_inserter(mapped), map);
    return mapped;
}

template <class T, class Map>
auto SelectMany(const std::vector<T>& list, Map map)
{
    std::vector<std::ranges::range_value_t<std::invoke_result_t<Map&, const T&>>> joined;
    for (const T& item : list)
        std::ranges::copy(std::invoke(map, item), std::back_inserter(joined));
    return joined;
}

template <class T, class Predicate>
int Count(const std::vector<T>& list, Predicate matches)
{
    return static_cast<int>(std::ranges::count_if(list, matches));
}

template <class T, class Predicate>
T Find(const std::vector<T>& list, Predicate matches)
{
    const int index = FindIndex(list, matches);
    return index < 0 ? T{} : list[index];
}

template <class T>
T GetFirst(const std::vector<T>& list)
{
    return list.empty() ? T{} : list.front();
}

template <class T>
T GetLast(const std::vector<T>& list)
{
    return list.empty() ? T{} : list.back();
}

/// Throws for an empty list.
template <class T>
T Last(const std::vector<T>& list)
{
    return list.at(list.size() - 1);
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list)
{
    return list;
}

/// "a, b, c". An entry that is null or unset is written as nothing.
template <class T>
std::string ToDetailedString(const std::vector<T>& list)
{
    const auto toText = [](const T& item) {
        if constexpr (std::constructible_from<Engine::FormatArg, T>)
            return Engine::FormatValue(item);
        else
            return item ? Engine::FormatValue(*item) : std::string();
    };
    return Join(Select(list, toText), ", ");
}

/// Asks about every entry, also after a refusal.
template <class T, class Predicate>
bool All(const std::vector<T>& list, Predicate matches)
{
    return Count(list, matches) == std::ssize(list);
}

/// Asks about every entry, also after a match.
template <class T, class Predicate>
bool Any(const std::vector<T>& list, Predicate matches)
{
    return Count(list, matches) > 0;
}

template <class T, class Predicate>
bool Contains(const std::vector<T>& list, Predicate matches)
{
    return FindIndex(list, matches) >= 0;
}

/// Removes the first match, and tells whether there was one.
template <class T, class Predicate>
bool Remove(std::vector<T>& list, Predicate matches)
{
    const int index = FindIndex(list, matches);
    if (index < 0)
        return false;
    list.erase(list.begin() + index);
    return true;
}

/// Of entries with the same key, the last stays.
template <class T, class KeySelector>
auto ToDictionary(const std::vector<T>& list, KeySelector keyOf)
{
    Engine::OrderedMap<std::remove_cvref_t<std::invoke_result_t<KeySelector&, const T&>>, T> map;
    for (const T& item : list)
        map.insert_or_assign(std::invoke(keyOf, item), item);
    return map;
}

} // namespace Zavrinto::Modules::ListExtensions
