#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace Engine {

class RectTransform;

/// The rectangles around which the layout may be out of date. A Global, emptied by whoever rebuilds layouts.
class LayoutQueue {
public:
    void Add(RectTransform& rect);
    /// Each rectangle once, in the order they were marked. Some may be inactive or destroyed by now.
    std::vector<Handle<RectTransform>> Take();
    bool IsEmpty() const { return _rects.empty(); }

private:
    std::vector<Handle<RectTransform>> _rects;
};

} // namespace Engine
