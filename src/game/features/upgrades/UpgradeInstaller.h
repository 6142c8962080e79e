/*
 * Declares the installer that adds the upgrade feature's bindings to a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct UpgradeInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
