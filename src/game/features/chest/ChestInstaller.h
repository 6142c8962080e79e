/*
 * Declares the installer that binds the chest feature's classes.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct ChestInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
