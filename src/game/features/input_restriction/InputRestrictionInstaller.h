#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the input restriction. Only its service and the tutorial get the model itself.
struct InputRestrictionInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
