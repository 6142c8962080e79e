#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds IRankingService.
struct RankingInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
