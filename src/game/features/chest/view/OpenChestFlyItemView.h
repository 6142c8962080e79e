#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Game {

/// Something that flies out of a chest. It grows and trails sparks; the popup moves it.
class OpenChestFlyItemView : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> rootTransform;
    /// These two are optional.
    Engine::Handle<Engine::SceneObject> particleTrail;
    Engine::Handle<Engine::SceneObject> endEffect;

    Engine::SceneObject& FlyTarget() const { return *_flyTarget; }
    bool IsInFlyTransition() const { return _isInFlyTransition; }

    void SetData(Engine::SceneObject& flyTarget, Engine::Vector2 canvasPoint);
    void Show();
    void Hide();
    void StartFly(float duration);
    void EndFly();
    void SetTrailActive(bool active);

private:
    Engine::Handle<Engine::SceneObject> _flyTarget;
    bool _isInFlyTransition = false;
};

} // namespace Zavrinto::Game
