/*
 * Declares the step that registers the resource services with the container.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

struct ResourceInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
