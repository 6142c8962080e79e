/*
 * Declares the installer that adds idle simulation and game state.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct IdleInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
