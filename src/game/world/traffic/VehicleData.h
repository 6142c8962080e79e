#pragma once

#include "game/world/traffic/RoadNetwork.h"

namespace Zavrinto::Game {

struct VehicleConfigComponent : IComponentData {
    /// Top speed, in world units per second.
    float Speed = 0;
    float Length = 0;
};

struct VehicleMoveIntention : IComponentData {
    /// The free distance ahead that the last intention step found.
    float AvailableDistance = 0;
};

struct VehiclePositionComponent : IComponentData {
    /// From the start of the head segment.
    float HeadSegPos = 0;
    /// From the start of whichever segment holds the back.
    float BackSegPos = 0;
};

struct VehicleSegmentChangeIntention : IComponentData {
    /// Null at a dead end.
    SegmentData* NextSegment = nullptr;
};

struct VehicleSegmentInfoComponent : IComponentData {
    SegmentData* HeadSegment = nullptr;
    float SegmentLength = 0;
    bool IsBackInPreviousSegment = false;
    SegmentData* PreviousSegment = nullptr;
    float PreviousSegmentLength = 0;
    /// Where the head segment ends.
    NodeData* NextNode = nullptr;
};

struct VehicleVelocityComponent : IComponentData {
    /// World units per second.
    float Value = 0;
};

/// One simulated vehicle. The traffic controller owns it; the segments it points at belong to the controller's network.
struct VehicleData {
    Game::VehicleConfigComponent VehicleConfigComponent;
    Game::VehicleMoveIntention VehicleMoveIntention;
    Game::VehiclePositionComponent VehiclePositionComponent;
    Game::VehicleSegmentChangeIntention VehicleSegmentChangeIntention;
    Game::VehicleSegmentInfoComponent VehicleSegmentInfoComponent;
    Game::VehicleVelocityComponent VehicleVelocityComponent;
    /// Set at a dead end; the controller removes the vehicle at the end of the frame.
    bool ShouldBeRemoved = false;
};

} // namespace Zavrinto::Game
