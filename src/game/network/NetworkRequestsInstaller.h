#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the handlers of the server's messages, and the reload after a long time in the background.
struct NetworkRequestsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
