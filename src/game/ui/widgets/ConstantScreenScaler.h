#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "modules/camera/CameraController.h"

namespace Zavrinto::Game {

/// Keeps an object in the world at a size on screen that depends on the zoom alone.
class ConstantScreenScaler final : public Engine::Component {
public:
    /// The share of the viewport that one of its units spans.
    float viewSizeMinZoom = 0.075f;
    float viewSizeMaxZoom = 0.15f;

protected:
    void LateUpdate() override;

private:
    Engine::Inject<Modules::CameraController> _cameraController;
};

} // namespace Zavrinto::Game
