#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// The cheat list and its sender. Every build has them; only a developer's server fills the list.
struct CheatInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
