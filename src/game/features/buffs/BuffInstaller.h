/*
 * Declares the installer that binds the buff feature into a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct BuffInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
