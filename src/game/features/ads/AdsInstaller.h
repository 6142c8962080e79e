#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the rewarded ads. Needs the actions, the crash-report handler and the build's configuration.
struct AdsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
