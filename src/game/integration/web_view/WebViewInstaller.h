#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the web view module's IWebviewService.
struct WebViewInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
