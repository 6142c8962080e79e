#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the guild's models, its requests, its permissions and its chat. Needs the chat and portal services.
struct GuildInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
