/*
 * Searches a bundle's integer entries in list order and returns a copy of the first match. Its
 * idle entries are never looked at.
 */
#include "game/features/resources/ResourceChangesVO.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/integration/logger/LoggerGame.h"

namespace Zavrinto::Game {

ResourceVO ResourceChangesVO::GetFirstResourceThatIsNotXp() const
{
    for (const ResourceVO& resource : Resources) {
        // Compares the id alone, so an entry without a definition can be returned too.
        if (resource.DefinitionId != ResourceConstants::Xp)
            return resource;
    }
    Core::CoreLogger::Error(LoggerGame::Game_Error, "There was no ResourceVO that was not a XP in the resource list!");
    return {};
}

std::optional<ResourceVO> ResourceChangesVO::GetResource(const ResourceDefinition& definition) const
{
    // Matches by id, not by the address of the definition.
    return GetResource(definition.DefinitionId);
}

std::optional<ResourceVO> ResourceChangesVO::GetResource(std::string_view definitionId) const
{
    for (const ResourceVO& resource : Resources) {
        // The first match wins: with entries of 5 and 7 for one id, the result is 5, not 12.
        if (resource.ResourceDefinition && resource.ResourceDefinition->DefinitionId == definitionId)
            return resource;
    }
    return std::nullopt;
}

} // namespace Zavrinto::Game
