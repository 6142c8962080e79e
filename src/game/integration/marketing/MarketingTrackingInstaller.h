#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// For the main context.
struct MarketingTrackingInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
