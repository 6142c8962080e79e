#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Fills the city scene's context, which sees the main one.
struct CityContextInstaller {
    void InstallBindings(Engine::Container& container);
};

/// Fills the quarter scene's context, which sees the main one.
struct QuarterContextInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
