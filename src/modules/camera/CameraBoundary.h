#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Modules {

/// The box that the camera's anchor stays in. It lies in its object's local space, and changes with the zoom.
class CameraBoundary : public Engine::Component {
public:
    /// Half extents at zoom 1 and at zoom 0.
    Engine::Vector3 boundaryMaxZoom{0, 0, 0};
    Engine::Vector3 boundaryMinZoom{0, 0, 0};
    /// The box's centre, likewise.
    Engine::Vector3 offsetMaxZoom{0, 0, 0};
    Engine::Vector3 offsetMinZoom{0, 0, 0};

    Engine::Vector3 CalcBoundary(float zoom) const;
    Engine::Vector3 CalcOffset(float zoom) const;
    /// The world point clamped to the box, once that has grown by `extendSize` on every side.
    Engine::Vector3 ApplyBoundary(Engine::Vector3 point, float zoom, float extendSize) const;
};

} // namespace Zavrinto::Modules
