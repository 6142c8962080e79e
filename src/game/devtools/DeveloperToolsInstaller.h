#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// The console and its actions, for a game started with --dev; otherwise it binds nothing, and F1 does nothing.
struct DeveloperToolsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
