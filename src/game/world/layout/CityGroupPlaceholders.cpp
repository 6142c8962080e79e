/*
 * Resolves a map placeholder to its design definition through the id in the layout it points at.
 * Both methods share one template and differ only in the definition type and the error text.
 * Nothing is cached, so each call searches again and a miss is logged again.
 */
#include "game/world/layout/CityGroupPlaceholders.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

namespace {

template <class Definition>
const Definition* FindDefinition(const AbstractPlaceholder& placeholder, const char* errorPrefix)
{
    const std::string& id =
        Engine::Require(placeholder.viewConfiguration, "A placeholder's layout").CityGroupDefinitionId;
    const auto* definition = DPL::GameDefinitionDataProvider().Get<Definition>(id);
    // The error only leaves a trace: null still goes back, so callers have to check.
    if (!definition)
        Core::CoreLogger::Error(LoggerGame::Game_Error, errorPrefix + id, &placeholder);
    return definition;
}

} // namespace

const QuarterDefinition* QuarterPlaceholder::QuarterDefinition() const
{
    // Inside the class the bare name means this method, so the type needs its namespace.
    return FindDefinition<Game::QuarterDefinition>(*this, "Could not find Quarter defined on CityMap for id: ");
}

const PropertyDefinition* PropertyPlaceholder::PropertyDefinition() const
{
    return FindDefinition<Game::PropertyDefinition>(*this, "Could not find Property defined on CityMap for id: ");
}

} // namespace Zavrinto::Game
