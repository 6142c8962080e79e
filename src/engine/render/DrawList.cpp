/*
 * Collects draw calls and puts them in drawing order. Add and AddInOrder differ only in the queue
 * they record; both go through Append, which joins a call to the one before it when it carries on
 * the same triangles. Sort then rearranges the entries, so it has to run after the last addition
 * and before Entries is read.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {

namespace {

bool IsOpaque(const DrawList::Entry& entry)
{
    return entry.Queue < RenderQueue::Transparent;
}

/// Whether `next` draws the triangles that follow those of `entry`, in the same way.
bool Continues(const DrawList::Entry& entry, const DrawList::Entry& next)
{
    // Pointers are compared by address, so equal properties held in two places keep their calls
    // apart.
    const auto manner = [](const DrawCall& call) {
        return std::tie(call.Geometry, call.Surface, call.MainTexture, call.Properties, call.Scissor, call.Mask,
                        call.ReceiveShadows, call.Transform);
    };
    // A call for indices 0 to 35 and one starting at 36 become a single draw. Sorting order is not
    // compared, since Sort ignores it for opaque entries.
    return IsOpaque(entry) && IsOpaque(next) && entry.Call.FirstIndex + entry.Call.IndexCount == next.Call.FirstIndex &&
           entry.Call.Instances.empty() && next.Call.Instances.empty() && manner(entry.Call) == manner(next.Call);
}

} // namespace

void DrawList::Add(const DrawCall& call, int sortingOrder, float distance)
{
    Append({call, Require(call.Surface, "A draw's material").Queue(), sortingOrder, distance});
}

void DrawList::AddInOrder(const DrawCall& call, int sortingOrder, float distance)
{
    Require(call.Surface, "A draw's material");
    Append({call, RenderQueue::Transparent, sortingOrder, distance});
}

void DrawList::Append(const Entry& entry)
{
    Require(entry.Call.Geometry, "A draw's geometry");
    // Only the latest entry is tried, and a joined call takes on its distance.
    if (!_entries.empty() && Continues(_entries.back(), entry))
        _entries.back().Call.IndexCount += entry.Call.IndexCount;
    else
        _entries.push_back(entry);
}

void DrawList::Sort()
{
    // Entries are large, so their keys are sorted instead, and each entry is moved once, if at all.
    _keys.clear();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        // NaN compares false with everything, which would break the sort, so it counts as 0.
        const float distance = std::isnan(entry.Distance) ? 0 : entry.Distance;
        // The leading 0 or 1 puts opaque entries first. Negating the distance draws far before
        // near: 20 and 5 become -20 and -5.
        _keys.push_back(IsOpaque(entry) ? SortKey(0, 0, entry.Queue, distance, index)
                                        : SortKey(1, entry.SortingOrder, entry.Queue, -distance, index));
    }
    if (std::ranges::is_sorted(_keys))
        return;
    std::ranges::sort(_keys);
    _sorted.clear();
    for (const SortKey& key : _keys)
        _sorted.push_back(_entries[std::get<4>(key)]);
    // Swapping keeps the storage of both vectors for the next sort.
    std::swap(_entries, _sorted);
}

} // namespace Engine
