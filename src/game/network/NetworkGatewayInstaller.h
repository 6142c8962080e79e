#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the gateway, its error services, the session chart and the receiver of pushes. Needs a StateFactory.
struct NetworkGatewayInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
