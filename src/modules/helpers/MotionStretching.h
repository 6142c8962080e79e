#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Modules {

/// Squashes and stretches its object towards a point that trails it. The first child, the graphic, stays upright.
class MotionStretching final : public Engine::Component {
public:
    float dampening = 10;
    float distanceSquishScale = 2;
    float distanceSquashScale = 2;

    /// Shows the object and the trailing point in debug lines, for one frame.
    void DrawGizmos() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void StretchAlong(Engine::Vector3 lag);

    Engine::Vector3 _draggedPosition{0, 0, 0};
};

} // namespace Zavrinto::Modules
