#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the player's own settings.
struct SettingsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
