#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

/// Overrides how much room its object wants, or takes it out of its parent's layout. Negative sizes override nothing.
class LayoutElement : public Component, public ILayoutElement {
public:
    float MinSize(int axis) const override { return _min[axis]; }
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    float FlexibleSize(int axis) const override { return _flexible[axis]; }
    int LayoutPriority() const override { return 1; }

    void SetMinWidth(float width) { Change(_min.x, width); }
    void SetMinHeight(float height) { Change(_min.y, height); }
    void SetPreferredWidth(float width) { Change(_preferred.x, width); }
    void SetPreferredHeight(float height) { Change(_preferred.y, height); }
    void SetFlexibleWidth(float share) { Change(_flexible.x, share); }
    void SetFlexibleHeight(float share) { Change(_flexible.y, share); }
    /// Neither shrinks nor grows along the axis.
    void SetFixedSize(int axis, float size);

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

protected:
    void OnAttached() override { SetDirty(); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Change(float& setting, float value);
    void SetDirty();

    Vector2 _min{-1, -1};
    Vector2 _preferred{-1, -1};
    Vector2 _flexible{-1, -1};
    bool _ignoreLayout = false;
};

} // namespace Engine
