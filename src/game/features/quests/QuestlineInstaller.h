#pragma once

namespace Engine {
class Container;
}

namespace Zavrinto::Game {

/// Binds the quest lines and the handler of every kind of task.
struct QuestlineInstaller {
    void InstallBindings(Engine::Container& container);
};

} // namespace Zavrinto::Game
