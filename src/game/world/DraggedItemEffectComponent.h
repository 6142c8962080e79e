#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Tilts and squashes an object that is being dragged, by how far it has run ahead of a lagging point.
class DraggedItemEffectComponent final : public Engine::Component {
public:
    /// The lag below which it stays upright.
    float cutoffBias = 0.1f;
    float dampening = 10;
    float distanceToAngleMultiplier = 10;
    /// Its height, from upright at 0 to lying flat at 1.
    Engine::AnimationCurve squishyCurve = Engine::AnimationCurve::Constant(1);
    bool resetScale = false;
    float disablingCooldown = 0.5f;

    void SetDisableWhenTargetIsReached(bool disable);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Pose(float degrees, Engine::Vector3 axis);

    bool _disableWhenTargetIsReached = false;
    Engine::Vector3 _draggedPosition{0, 0, 0};
    double _lastActiveTime = 0;
};

} // namespace Zavrinto::Game
