/*
 * Registers the services of the design data with the container. Their constructors form a chain:
 * GameDefinitionService takes the parser service and the message hub, and the parser service takes
 * the model.
 */
#include "game/design/GameDesignInstaller.h"

#include "engine/container/Container.h"
#include "game/design/FormulaService.h"
#include "game/design/GameDefinitionService.h"
#include "game/design/parsers/GeneralDefinitionParser.h"
#include "game/design/parsers/QuestlineDefinitionParser.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void GameDesignInstaller::InstallBindings(Engine::Container& container)
{
    // The parser service needs the concrete model to write to, while the interface only offers
    // reading.
    container.Bind<GameDefinitionModel>().As<IGameDefinitionDataProvider>();
    container.Bind<GameDefinitionService>().As<IGameDefinitionService>();
    container.Bind<GameDefinitionParserService>();
    container.Bind<GeneralDefinitionParser>();
    container.Bind<QuestlineDefinitionParser>();
}

void FormulasInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<FormulaService>().As<IFormulaService>();
}

} // namespace Zavrinto::Game
