/*
 * Declares the installer that binds the action locator into a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct ActionsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
