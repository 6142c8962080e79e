#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the hub, and a main channel that only the hub can see.
struct MessageHubInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
