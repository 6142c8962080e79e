/*
 * Declares the step that adds the managers feature to a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct ManagerInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
