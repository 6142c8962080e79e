#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds what makes the views of buildings.
struct IdleFactoriesInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
