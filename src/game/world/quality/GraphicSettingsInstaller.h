#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Needs the GraphicSettingCatalogue and the MaterialCatalogue.
struct GraphicSettingsInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
