#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasScaler;
}

namespace Zavrinto::Game {

/// Copies another canvas's scaling to the scaler on its object when it starts.
class CanvasScalerReference final : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasScaler> canvasScalerTemplate;

    /// Whether a scaler has the template's settings.
    bool Similar(const Engine::CanvasScaler& scaler) const;

protected:
    void Start() override;
};

} // namespace Zavrinto::Game
