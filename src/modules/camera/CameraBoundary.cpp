#include "modules/camera/CameraBoundary.h"

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Modules {

using namespace Engine;

Vector3 CameraBoundary::CalcBoundary(float zoom) const
{
    return Lerp(boundaryMinZoom, boundaryMaxZoom, zoom);
}

Vector3 CameraBoundary::CalcOffset(float zoom) const
{
    return Lerp(offsetMinZoom, offsetMaxZoom, zoom);
}

Vector3 CameraBoundary::ApplyBoundary(Vector3 point, float zoom, float extendSize) const
{
    const Vector3 reach = CalcBoundary(zoom) + extendSize;
    const Vector3 offset = CalcOffset(zoom);
    const Vector3 local = Object().InverseTransformPoint(point);
    Vector3 bounded;
    for (int axis = 0; axis < 3; ++axis)
        bounded[axis] = Clamp(local[axis], offset[axis] - reach[axis], offset[axis] + reach[axis]);

    // Only the correction is transformed back: rounding the point itself each frame would make a resting camera creep.
    return point + Vector3(Object().LocalToWorld() * Vector4(bounded - local, 0));
}

} // namespace Zavrinto::Modules
