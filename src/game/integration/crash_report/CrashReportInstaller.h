#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// For the application's context, after the logger and the hub.
struct CrashReportInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
