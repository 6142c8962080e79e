#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the catalogues. Install it ahead of whatever opens or preloads a view as it initialises.
struct AssetCatalogueInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
