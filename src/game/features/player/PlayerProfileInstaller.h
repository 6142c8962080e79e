#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the player's level and experience.
struct PlayerProfileInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
