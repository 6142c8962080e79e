/*
 * Declares the installer that adds the property feature's bindings to a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct PropertyInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
