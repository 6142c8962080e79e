#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct CityInstaller {
    void InstallBindings(Engine::Container& container);
    /// The part that needs no scene, camera or screen.
    static void InstallModel(Engine::Container& container);
};

} // namespace Zavrinto::Game
