#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Sends the log to the engine's console. It binds nothing.
struct CoreLoggerInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
