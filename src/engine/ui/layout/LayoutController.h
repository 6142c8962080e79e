#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

/// Base of the components that size their own rectangle or arrange its children. They run only when something
/// around them has changed, so call SetDirty after writing a setting of one that has already been laid out.
class LayoutController : public Component {
public:
    RectTransform& GetRectTransform() const { return *_rect; }
    void SetDirty();

    /// Axis 0 is the width and 1 the height. All widths are settled before the first height.
    virtual void SetLayout(int axis) = 0;

protected:
    // Overrides call these.
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<RectTransform> _rect;
};

} // namespace Engine
