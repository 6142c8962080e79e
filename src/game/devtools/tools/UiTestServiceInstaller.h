#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// The UI framework and the service that opens the tested view, for the UI test scene; the scene binds UiTestInfo.
struct UiTestServiceInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
