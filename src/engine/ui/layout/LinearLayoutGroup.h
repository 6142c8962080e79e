#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up. Each gets its minimum, then as much of its preferred size as fits, and what is left over
/// goes to the flexible ones.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// When false, the children keep their own size and are only placed.
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Treats every child as flexible.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int lineAxis) : _lineAxis(lineAxis) {}

    LayoutSizes CalculateSizes(int axis) const override;

private:
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void ArrangeAlongLine(int axis);
    void ArrangeAcrossLine(int axis);
    void Place(RectTransform& child, int axis, float start, float room) const;

    int _lineAxis;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace Engine
