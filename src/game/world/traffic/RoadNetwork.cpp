/*
 * Does the geometry and the occupancy tests of the road graph. A spline is laid between two nodes
 * and its length measured once, by sampling. Segments answer questions about gaps from the entries
 * of the current frame, where a vehicle reaches from SegPosition to SegPosition plus VehicleSize.
 * Intersection groups switch the traffic type of their segments and tell when these are empty.
 */
#include "game/world/traffic/RoadNetwork.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

SplineComponent SplineComponent::CreateSpline(Vector3 startPosition, Vector3 startForward, Vector3 endPosition,
                                              Vector3 endForward, float curveIn)
{
    SplineComponent spline;
    spline.a = startPosition;
    // The inner points lie ahead of the start and behind the end, so the curve leaves and arrives
    // along the forward directions. From x = 0 to x = 10, both facing +x with curveIn 1, they are
    // at 1 and 9.
    spline.b = startPosition + startForward * curveIn;
    spline.c = endPosition - endForward * curveIn;
    spline.d = endPosition;
    spline.Length = spline.TotalLength();
    return spline;
}

SplineComponent SplineComponent::CreateSpline(const SceneObject& startNode, const SceneObject& endNode, float curveIn)
{
    return CreateSpline(startNode.Position(), startNode.Forward(), endNode.Position(), endNode.Forward(), curveIn);
}

Vector3 SplineComponent::Point(float t) const
{
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Vector3 SplineComponent::Tangent(float t) const
{
    // The derivative of Point, not a unit vector: at t = 0 it is 3 * (b - a).
    const float u = 1 - t;
    return -3 * u * u * a + (3 * u * u - 6 * u * t) * b + (6 * t * u - 3 * t * t) * c + 3 * t * t * d;
}

float SplineComponent::RoughLength() const
{
    return glm::distance(d, a);
}

float SplineComponent::TotalLength() const
{
    // Rounded up before the test: a chord of 0.4 becomes 1 and gets two samples, one of 4.2
    // becomes 5 and gets ten. Only ends that coincide give 0.
    const float chord = std::ceil(RoughLength());
    if (chord < 1)
        return 0;
    const int samples = 2 * static_cast<int>(chord);
    float length = 0;
    Vector3 previous = Point(0);
    for (int k = 1; k <= samples; ++k) {
        const Vector3 next = Point(static_cast<float>(k) / static_cast<float>(samples));
        length += glm::distance(next, previous);
        previous = next;
    }
    return length;
}

void SegmentData::FindVehicleInFrontInSegment(float vehicleHeadPosition, bool& hasVehicleInFront,
                                              float& nextVehicleBackPosition) const
{
    hasVehicleInFront = false;
    for (const VehicleSegmentData& back : vehiclesBacksInSegment) {
        // The flag tells whether the out position holds a result yet, so its old value is never
        // compared. With the head at 5 and backs at 3, 8 and 12, the answer is 8.
        if (back.SegPosition >= vehicleHeadPosition &&
            (!hasVehicleInFront || back.SegPosition < nextVehicleBackPosition)) {
            nextVehicleBackPosition = back.SegPosition;
            hasVehicleInFront = true;
        }
    }
}

bool SegmentData::IsSpaceAvailable(float centerPosition, float vehicleSize) const
{
    const float back = centerPosition - vehicleSize / 2;
    const float front = centerPosition + vehicleSize / 2;
    for (const VehicleSegmentData& other : vehiclesBacksInSegment) {
        // Touching counts as overlap: a size of 4 centred at 10 spans 8 to 12, so a back at
        // exactly 12 refuses it.
        if (front >= other.SegPosition && back <= other.SegPosition + other.VehicleSize)
            return false;
    }
    return true;
}

float SegmentData::CalculateAvailableLength()
{
    bool found = false;
    float rearmost = 0;
    for (const VehicleSegmentData& back : vehiclesBacksInSegment) {
        // Backs at negative positions are passed over: -1, 6 and 14 give 6.
        if (back.SegPosition >= 0 && (!found || back.SegPosition < rearmost)) {
            rearmost = back.SegPosition;
            found = true;
        }
    }
    AvailableLength = found ? rearmost : SegmentConfigComponent.Length;
    return AvailableLength;
}

SegmentData* NodeData::GetRandomNextSegment() const
{
    if (ConnectedSegments.empty())
        return nullptr;
    return ConnectedSegments[Random::Shared().Range(0, static_cast<int>(ConnectedSegments.size()))];
}

void IntersectionSegmentsGroup::ChangeTrafficType(ConnectionTrafficType trafficType)
{
    // Written to the segment itself, so one listed in two groups keeps whatever was set last.
    for (SegmentData* segment : Segments)
        segment->TrafficType = trafficType;
}

bool IntersectionSegmentsGroup::AreAllSegmentsFree() const
{
    for (const SegmentData* segment : Segments) {
        if (segment->HasVehicleInSegment())
            return false;
    }
    return true;
}

void RoadNetwork::Clear()
{
    // Frees the records, so every raw pointer into the network is invalid afterwards.
    Intersections.clear();
    Segments.clear();
    RoadNodes.clear();
}

} // namespace Zavrinto::Game
