#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds ICrmService and CrmServiceHandler.
struct CrmInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
