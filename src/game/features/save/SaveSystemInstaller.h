#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds ISaveGameStateService. Its model comes with the IdleInstaller.
struct SaveSystemInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
