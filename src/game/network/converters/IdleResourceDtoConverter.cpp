/*
 * Writes an idle resource as a definition id and an amount, and looks the definition up again when
 * reading.
 */
#include "game/network/converters/IdleResourceDtoConverter.h"

#include "engine/core/Exceptions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "schema/resource.pb.h"

namespace Zavrinto::Game {

IdleResourceDTO IdleResourceDtoConverter::Convert(const IdleResourceVO& resource)
{
    IdleResourceDTO dto;
    // The id is taken from the definition, so a resource that was read with an unknown id cannot
    // be written back.
    dto.set_definition_id(Engine::Require(resource.Definition, "The definition of an idle resource").DefinitionId);
    *dto.mutable_amount() = IdleNumberDtoConverter::Convert(resource.Amount);
    return dto;
}

IdleResourceVO IdleResourceDtoConverter::Convert(const IdleResourceDTO& dto) const
{
    return {_definitions.Get<ResourceDefinition>(dto.definition_id()), IdleNumberDtoConverter::Convert(dto.amount())};
}

} // namespace Zavrinto::Game
