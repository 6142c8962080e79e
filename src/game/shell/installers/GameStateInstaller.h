#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the game's chart, which boots the game when its context starts.
struct GameStateInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
