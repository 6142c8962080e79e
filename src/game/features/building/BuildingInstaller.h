/*
 * Binds the building feature's classes into a dependency container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct BuildingInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
