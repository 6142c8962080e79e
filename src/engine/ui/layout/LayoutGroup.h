#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <array>
#include <vector>

namespace Engine {

/// Room left free inside a rectangle.
struct RectOffset {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    /// Left or top.
    float Leading(int axis) const { return axis == 0 ? Left : Top; }
    float Total(int axis) const { return axis == 0 ? Left + Right : Top + Bottom; }
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Base of the components that arrange their object's active children, and want the room that those need.
/// An object has at most one.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    /// Works out the room it wants, once its children have.
    void Measure(int axis);

    float MinSize(int axis) const override { return _sizes[axis].Min; }
    float PreferredSize(int axis) const override { return _sizes[axis].Preferred; }
    float FlexibleSize(int axis) const override { return _sizes[axis].Flexible; }

protected:
    /// Padding included.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    /// Its size without the padding.
    float InnerSize(int axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentOnAxis(int axis) const;
    /// From the left or top edge to content of this size.
    float StartOffset(int axis, float contentSize) const;

private:
    std::array<LayoutSizes, 2> _sizes;
};

} // namespace Engine
