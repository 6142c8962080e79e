#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the definition model, its cache and the parsers that converters use. Needs the message hub.
struct GameDesignInstaller {
    void InstallBindings(Engine::Container& container);
};

/// Binds IFormulaService.
struct FormulasInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
