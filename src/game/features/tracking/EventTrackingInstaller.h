#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds event and performance tracking, and the listener that reports on the connection.
struct EventTrackingInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
