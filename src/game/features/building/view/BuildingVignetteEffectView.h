#pragma once

#include "engine/math/Geometry.h"
#include "modules/helpers/ComponentWithMessageHub.h"
#include <array>

namespace Engine {
class Camera;
class Renderer;
} // namespace Engine

namespace Zavrinto::Core {
class ICoroutineService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Darkens the screen around one building.
class BuildingVignetteEffectView final : public Modules::ComponentWithMessageHub {
public:
    /// Bottom left, top left, top right and bottom right.
    static std::array<Engine::Vector3, 4> GetBuildingScreenCorners(const Engine::Renderer& renderer,
                                                                   const Engine::Camera& camera);

    /// Does nothing for a graphic without a KestroMaterialSetter.
    void ShowEffect(const Engine::SceneObject& buildingRoot, Engine::Camera& camera);
    void HideEffect();

private:
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::ICoroutineService> _coroutineService;
};

} // namespace Zavrinto::Game
