/*
 * Declares the step that adds the production bindings to a container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct ProductionInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
