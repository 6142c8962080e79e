#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Loads and binds DotEnvConfig, and BuildConfig where the build has one.
struct ConfigInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
