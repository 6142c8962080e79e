#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds what makes the world's views, and the layouts.
struct FactoriesInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
