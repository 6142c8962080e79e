#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// For the application's context.
struct LocalizationInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
