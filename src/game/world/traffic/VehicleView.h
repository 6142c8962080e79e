#pragma once

#include "engine/scene/SceneObject.h"

namespace Zavrinto::Game {

struct VehicleData;

/// Shows one simulated vehicle on the road. It sits on every vehicle template, whose front must face the object's
/// backward axis: the view turns its forward axis towards where the vehicle came from. The host owns the bound
/// vehicle's controller and clears the binding before that vehicle dies.
class VehicleView final : public Engine::Component {
public:
    /// Set on the template.
    float Length = 5;
    float MaxSpeed = 5;

    Engine::Vector3 CurrentPosition() const { return Object().Position(); }
    const VehicleData* Vehicle() const { return _vehicleData; }

    /// Places the view a little behind the vehicle's centre first, so that its first turn already faces the right way.
    void SetEntity(const VehicleData& vehicleData);
    void UpdateView();
    void ClearEntity() { _vehicleData = nullptr; }

private:
    const VehicleData* _vehicleData = nullptr;
};

} // namespace Zavrinto::Game
