#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Installs the framework's modules and ties them to the context. Comes before the installers of their services.
struct ModularityInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
