#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Core {

/// Binds the HTTP client, the websocket, the STOMP client and the chat. Needs ICoroutineService.
struct NetworkInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Core
