/*
 * Declares a stateless installer that needs only the container's name, not its header.
 */
#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds ILootFeedbackService.
struct LootFeedbackInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
