#pragma once

#include "engine/container/Container.h"

namespace Zavrinto::Game {

/// Makes state objects with the services of the context that it is bound in. Each context with a chart binds its own.
class StateFactory {
public:
    explicit StateFactory(Engine::Container& diContainer) : _diContainer(diContainer) {}

    template <class State>
    std::shared_ptr<State> Create()
    {
        return _diContainer.Create<State>();
    }

private:
    Engine::Container& _diContainer;
};

} // namespace Zavrinto::Game
