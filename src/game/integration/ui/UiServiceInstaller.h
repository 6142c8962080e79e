#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the screen framework and the game's shared UI services, for the main scene's context.
struct UiServiceInstaller {
    void InstallBindings(Engine::Container& container);

    /// Only the root, the pool, the loader and the UI service, which need nothing but the routine service.
    static void InstallFramework(Engine::Container& container);
};

} // namespace Zavrinto::Game
