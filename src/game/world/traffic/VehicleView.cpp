/*
 * Puts a scene object at the centre of a simulated vehicle and turns it by the way it has moved.
 * SetEntity binds the data and places the object, then UpdateView takes each new position from the
 * segment splines and the heading from the step since the last position.
 */
#include "game/world/traffic/VehicleView.h"

#include "game/world/traffic/VehicleData.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// How far behind its centre a view first stands.
constexpr float FirstPlacementLag = 0.1f;

float CentreOf(const VehicleData& vehicle)
{
    return vehicle.VehiclePositionComponent.HeadSegPos - vehicle.VehicleConfigComponent.Length / 2;
}

Vector3 PointAt(const SplineComponent& spline, float position)
{
    return spline.Point(spline.Length > 0 ? position / spline.Length : 0);
}

} // namespace

void VehicleView::SetEntity(const VehicleData& vehicleData)
{
    _vehicleData = &vehicleData;
    const SplineComponent& spline = vehicleData.VehicleSegmentInfoComponent.HeadSegment->SplineComponent;
    Object().SetPosition(PointAt(spline, CentreOf(vehicleData) - FirstPlacementLag));
    UpdateView();
}

void VehicleView::UpdateView()
{
    if (!_vehicleData)
        return;
    const VehicleSegmentInfoComponent& info = _vehicleData->VehicleSegmentInfoComponent;
    float centre = CentreOf(*_vehicleData);
    const SegmentData* segment = info.HeadSegment;
    // A negative centre still lies on the previous segment: a head at 1 with a length of 5 gives
    // -1.5, which on a previous segment of 20 becomes 18.5.
    if (centre < 0 && info.PreviousSegment) {
        segment = info.PreviousSegment;
        centre += info.PreviousSegmentLength;
    }
    const Vector3 point = PointAt(segment->SplineComponent, centre);
    const Vector3 direction = Object().Position() - point;
    Object().SetPosition({point.x, 0, point.z});
    // A zero step has no direction to look along, so the last rotation stays.
    if (direction != Vector3(0, 0, 0))
        Object().SetRotation(LookRotation(direction, Axis::Up));
}

} // namespace Zavrinto::Game
