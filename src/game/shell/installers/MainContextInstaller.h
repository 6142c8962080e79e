#pragma once

namespace Engine {
class Camera;
class Container;
} // namespace Engine

namespace Zavrinto::Game {

/// Fills the main scene's context, which every reload builds anew. The audio service and the catalogues come before it.
/// Services initialise in the order they are bound here.
struct MainContextInstaller {
    Engine::Camera& previewCamera;

    void InstallBindings(Engine::Container& container) const;
};

} // namespace Zavrinto::Game
