#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the game's features into the main context.
struct FeaturesInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
