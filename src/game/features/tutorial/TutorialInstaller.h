#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the tutorials into the main context, after the input restriction.
struct TutorialInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
