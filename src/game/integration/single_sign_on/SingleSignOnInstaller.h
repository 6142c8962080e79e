#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the sign-on module's service, the game's handler of it, and the linking of accounts.
struct SingleSignOnInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
