#pragma once

#include "engine/container/Container.h"
#include "game/network/handlers/ProtoHandlerService.h"

namespace Zavrinto::Game {

/// Each area keeps its handlers in one source file, and lists them at the end of it.
void BindSessionHandlers(Engine::Container& container);
void BindEconomyHandlers(Engine::Container& container);
void BindCityHandlers(Engine::Container& container);
void BindProgressionHandlers(Engine::Container& container);
void BindSocialHandlers(Engine::Container& container);

template <class... Handlers>
void BindHandlers(Engine::Container& container)
{
    (container.Bind<Handlers>().template As<IProtoHandler>().template WhenInjectedInto<ProtoHandlerService>(), ...);
}

} // namespace Zavrinto::Game
