#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Game {

/// Keeps an object in the world parallel to the screen.
class LookAtCamera final : public Engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::SceneObject> _cameraTransform;
};

} // namespace Zavrinto::Game
