/*
 * Gathers rectangles for a layout pass; a flag on each keeps it from being queued twice until Take
 * clears it.
 */
#include "engine/ui/LayoutQueue.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutQueue::Add(RectTransform& rect)
{
    if (!std::exchange(rect._layoutQueued, true))
        _rects.emplace_back(&rect);
}

std::vector<Handle<RectTransform>> LayoutQueue::Take()
{
    for (RectTransform* rect : _rects) {
        if (rect)
            rect->_layoutQueued = false;
    }
    return std::exchange(_rects, {});
}

} // namespace Engine
