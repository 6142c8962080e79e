/*
 * Registers the converters that hold references to other services, so that the container can
 * supply their constructors. Some of them are built on others from the same list, with the game
 * state converter drawing on those for cities and managers. The design data that several of them
 * read is not bound here.
 */
#include "game/network/converters/DtoConverterInstaller.h"

#include "engine/container/Container.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/network/converters/BuffsDtoConverter.h"
#include "game/network/converters/BuildingDtoConverter.h"
#include "game/network/converters/ChestDtoConverter.h"
#include "game/network/converters/CityDtoConverter.h"
#include "game/network/converters/GameStateDtoConverter.h"
#include "game/network/converters/IdleResourceDtoConverter.h"
#include "game/network/converters/ManagerDtoConverter.h"
#include "game/network/converters/PropertyDtoConverter.h"
#include "game/network/converters/QuarterDtoConverter.h"
#include "game/network/converters/QuestlineDtoConverter.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "game/network/converters/ShopDtoConverter.h"
#include "game/network/converters/StructureDtoConverter.h"
#include "game/network/converters/UpgradeDtoConverter.h"

namespace Zavrinto::Game {

void DtoConverterInstaller::InstallBindings(Engine::Container& container)
{
    // The converters of productions, guilds, idle numbers and calls need nothing, and are called statically.
    container.Bind<QuarterDtoConverter>();
    // Asks for the quarter and property converters, and the latter is bound further down: the list
    // is not sorted by dependency.
    container.Bind<CityDtoConverter>();
    container.Bind<BuffsDtoConverter>();
    container.Bind<ResourceDtoConverter>();
    container.Bind<ShopDtoConverter>();
    container.Bind<UpgradeDtoConverter>();
    // Besides the resource converter it needs a GeneralDefinitionParser, which must be bound
    // elsewhere.
    container.Bind<ChestDtoConverter>();
    container.Bind<QuestlineDtoConverter>();
    // Takes an IQuarterProductionDataProvider, also bound elsewhere, to refresh the production of
    // the buildings it reads.
    container.Bind<BuildingDtoConverter>();
    container.Bind<GameStateDtoConverter>();
    container.Bind<IdleResourceDtoConverter>();
    container.Bind<ManagerDtoConverter>();
    container.Bind<PropertyDtoConverter>();
    container.Bind<StructureDtoConverter>();
}

} // namespace Zavrinto::Game
