/*
 * Carries traffic through one frame in steps. Vehicles are first sorted into segment lists,
 * crossings then open or close their segments, and every vehicle's speed and free distance are set
 * before any vehicle moves. Movement does not touch the lists, so the choices of a frame rest on
 * the positions at its start, and the lists lag behind until the next sort.
 */
#include "game/world/traffic/TrafficSystems.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Zavrinto::Game {

void CalculateCarsInSegmentsSystem::Update(const SegmentList& segmentDatas, const VehicleList& vehicleDatas)
{
    const auto empty = [](SegmentData* segment) {
        segment->vehiclesBacksInSegment.clear();
        segment->vehiclesFrontsInSegment.clear();
    };
    // Only the segments filled last time hold entries, and those that vehicles spawned into since.
    if (_hasVisitedAll) {
        // The old list also reaches segments whose vehicles have since moved on or been removed.
        std::ranges::for_each(_filled, empty);
        for (const auto& vehicle : vehicleDatas)
            empty(vehicle->VehicleSegmentInfoComponent.HeadSegment);
    } else {
        for (const auto& segment : segmentDatas)
            empty(segment.get());
    }

    _filling.clear();
    for (const auto& vehicle : vehicleDatas) {
        const VehicleSegmentInfoComponent& info = vehicle->VehicleSegmentInfoComponent;
        const VehiclePositionComponent& position = vehicle->VehiclePositionComponent;
        const float length = vehicle->VehicleConfigComponent.Length;
        info.HeadSegment->vehiclesFrontsInSegment.push_back({position.HeadSegPos, length});
        // While a vehicle straddles two segments, its front is listed in one and its back in the
        // other.
        SegmentData* backSegment =
            info.IsBackInPreviousSegment && info.PreviousSegment ? info.PreviousSegment : info.HeadSegment;
        backSegment->vehiclesBacksInSegment.push_back({position.BackSegPos, length});
        _filling.push_back(info.HeadSegment);
        _filling.push_back(backSegment);
    }

    // A segment that held no vehicle then or now keeps its whole length free.
    if (_hasVisitedAll) {
        // Segments that have just become empty are only in this list; without this pass they would
        // keep their old, shorter free length.
        for (SegmentData* segment : _filled)
            segment->CalculateAvailableLength();
    } else {
        for (const auto& segment : segmentDatas)
            segment->CalculateAvailableLength();
        _hasVisitedAll = true;
    }
    for (SegmentData* segment : _filling)
        segment->CalculateAvailableLength();
    // Swapped, not copied, so both lists keep their memory for the next frames.
    std::swap(_filled, _filling);
}

void CalculateCarsInSegmentsSystem::Forget()
{
    _hasVisitedAll = false;
    _filled.clear();
    _filling.clear();
}

void IntersectionSystem::Update(const IntersectionList& intersectionDatas) const
{
    for (const auto& intersection : intersectionDatas) {
        if (intersection->Groups.empty())
            continue;
        // Counts updates, not seconds. After a group opens with a Time of 3, two updates leave 2
        // and 1 and stop here, and the third reaches 0 and closes it. While clearing, the count is
        // already 0, so each update goes on to test for emptiness.
        if (intersection->FramesLeft > 0 && --intersection->FramesLeft > 0)
            continue;
        intersection->FramesLeft = 0;

        if (intersection->CurrentPhase == IntersectionPhaseType::PassThrough) {
            intersection->CurrentPhase = IntersectionPhaseType::ClearingTraffic;
            // Vehicles already inside can drive on, since the intention step looks only at the
            // traffic type of the next segment.
            intersection->GetCurrentGroup().ChangeTrafficType(ConnectionTrafficType::NoEntrance);
        } else if (intersection->GetCurrentGroup().AreAllSegmentsFree()) {
            // Of three groups, index 2 leads to (2 + 1) % 3 = 0; a single group reopens itself.
            intersection->CurrentGroupIndex =
                (intersection->CurrentGroupIndex + 1) % static_cast<std::int32_t>(intersection->Groups.size());
            intersection->CurrentPhase = IntersectionPhaseType::PassThrough;
            IntersectionSegmentsGroup& opened = intersection->GetCurrentGroup();
            intersection->FramesLeft = opened.Time;
            opened.ChangeTrafficType(ConnectionTrafficType::Normal);
        }
    }
}

void VehicleMoveIntentionSystem::Update(const VehicleList& vehicleDatas) const
{
    for (const auto& vehicle : vehicleDatas) {
        const VehicleSegmentInfoComponent& info = vehicle->VehicleSegmentInfoComponent;
        const float head = vehicle->VehiclePositionComponent.HeadSegPos;
        bool hasVehicleInFront = false;
        float nextBack = 0;
        info.HeadSegment->FindVehicleInFrontInSegment(head, hasVehicleInFront, nextBack);

        float gap = 0;
        if (hasVehicleInFront) {
            gap = nextBack - head;
        } else {
            gap = info.HeadSegment->SegmentConfigComponent.Length - head;
            const SegmentData* next = vehicle->VehicleSegmentChangeIntention.NextSegment;
            if (!next && gap < MIN_DISTANCE) {
                vehicle->ShouldBeRemoved = true;
                // Its old speed and distance remain for the move step, but the controller removes
                // it in this same frame.
                continue;
            }
            // Without this, a vehicle would brake near the end of every segment. With 1 left and 5
            // free in an open next segment, the gap is 6 and it speeds up; if that segment is
            // closed, the gap stays 1 and it brakes.
            if (next && next->TrafficType == ConnectionTrafficType::Normal && gap < MAX_DISTANCE)
                gap += next->AvailableLength;
        }

        float& speed = vehicle->VehicleVelocityComponent.Value;
        speed = CalculateVelocityBasedOnDistance(speed, vehicle->VehicleConfigComponent.Speed, gap);
        vehicle->VehicleMoveIntention.AvailableDistance = gap;
    }
}

float VehicleMoveIntentionSystem::CalculateVelocityBasedOnDistance(float currentVelocity, float maxSpeed,
                                                                   float distance)
{
    // A distance of 0.2 or less stops the vehicle at once. With a top speed of 5, 4.9 rises to 5.1
    // and is cut to 5, while a braking vehicle at 0.03 falls to -0.01 and is raised to 0.
    float velocity = 0;
    if (distance > MAX_DISTANCE)
        velocity = currentVelocity + ACCELERATION;
    else if (distance > MIN_DISTANCE)
        velocity = currentVelocity - DECELERATION;
    return std::max(std::min(velocity, maxSpeed), 0.0f);
}

void VehicleMoveSystem::Update(const VehicleList& vehicleDatas) const
{
    Update(vehicleDatas, Engine::Time::DeltaTime());
}

void VehicleMoveSystem::Update(const VehicleList& vehicleDatas, float deltaTime) const
{
    for (const auto& vehicle : vehicleDatas) {
        const float available = vehicle->VehicleMoveIntention.AvailableDistance;
        if (available == 0)
            continue;
        VehicleSegmentInfoComponent& info = vehicle->VehicleSegmentInfoComponent;
        VehiclePositionComponent& position = vehicle->VehiclePositionComponent;
        float head = std::min(position.HeadSegPos + deltaTime * vehicle->VehicleVelocityComponent.Value,
                              position.HeadSegPos + available);

        if (head >= info.SegmentLength) {
            SegmentData* next = vehicle->VehicleSegmentChangeIntention.NextSegment;
            if (!next) {
                head = info.SegmentLength;
            } else {
                SegmentData* left = info.HeadSegment;
                const float leftLength = left->SegmentConfigComponent.Length;
                info.HeadSegment = next;
                info.SegmentLength = next->SegmentConfigComponent.Length;
                info.NextNode = next->SegmentConfigComponent.EndNode;
                info.PreviousSegment = left;
                info.PreviousSegmentLength = leftLength;
                info.IsBackInPreviousSegment = true;
                // Chosen on entry, so the next intention step can already look past the end of
                // this segment.
                vehicle->VehicleSegmentChangeIntention.NextSegment =
                    info.NextNode ? info.NextNode->GetRandomNextSegment() : nullptr;
                // Carries the distance past the end over: a head at 10.5 on a segment of 10 enters
                // the next one at 0.5.
                head -= leftLength;
            }
        }

        float back = head - vehicle->VehicleConfigComponent.Length;
        // With that head at 0.5 and a length of 4, the back is at -3.5, and adding 10 puts it at
        // 6.5 on the segment just left. Once the head reaches 4, the back has crossed too and the
        // old segment is let go.
        if (info.IsBackInPreviousSegment) {
            if (back >= 0) {
                info.IsBackInPreviousSegment = false;
                info.PreviousSegment = nullptr;
            } else {
                back += info.PreviousSegmentLength;
            }
        }
        position.HeadSegPos = head;
        position.BackSegPos = back;
    }
}

} // namespace Zavrinto::Game
