#pragma once

#include "engine/scene/SceneObject.h"
#include <optional>

namespace Engine {
class Renderer;
}

namespace Zavrinto::Game {

struct UIPerspectiveValues {
    float OffCenterAmount = 0;
    float PerspectiveAmount = 0;
};

/// Tells the materials of 3D renderers among the UI how to fake a perspective.
class UIPerspectiveRenderer final : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    Engine::Handle<Engine::SceneObject> centerReference;
    /// Optional.
    Engine::Handle<Engine::SceneObject> planePosition;
    float zScale = 1;

    /// Until it has values, it sets nothing.
    void SetValues(UIPerspectiveValues values);

protected:
    void OnEnable() override { UpdateValues(); }
    void LateUpdate() override { UpdateValues(); }

private:
    void UpdateValues();

    std::optional<UIPerspectiveValues> _perspectiveValues;
};

} // namespace Zavrinto::Game
