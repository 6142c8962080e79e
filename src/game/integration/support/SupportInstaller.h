#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds ISupportServiceHandler, over the support module's service.
struct SupportInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
