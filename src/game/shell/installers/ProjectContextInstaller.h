#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Fills the application's context, which lasts through every reload.
struct ProjectContextInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
