/*
 * Restores a structure from its definition id and level, taking its slot from the definition of
 * the property it stands in. Structures that the design data does not cover become null, which
 * callers have to expect.
 */
#include "game/network/converters/StructureDtoConverter.h"

#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/structure/StructureVO.h"
#include "game/network/converters/ConversionChecks.h"
#include "schema/structure.pb.h"

#include <string>

namespace Zavrinto::Game {

StructurePtr StructureDtoConverter::Convert(const StructureDTO& dto, const PropertyDefinition& property) const
{
    const auto* definition = ConversionChecks::FindOrLog<StructureDefinition>(_definitions, dto.definition_id());
    if (!definition)
        return nullptr;
    // A built structure's look and buffs come from the entry at its level's position.
    if (dto.level() < 1 || dto.level() > std::ssize(definition->StructureLevels)) {
        // Levels count from one here: with 3 entries, 1 to 3 are accepted, while 0 and 4 end up
        // here.
        ConversionChecks::LogSkipped(dto.definition_id(),
                                     "the design data has no structure level " + std::to_string(dto.level()));
        return nullptr;
    }
    // The slot is found anew on each load, so it follows changes in the property's definition.
    return std::make_shared<StructureVO>(*definition, dto.level(), property.GetSlot(*definition));
}

StructureDTO StructureDtoConverter::Convert(const StructureVO& structure)
{
    StructureDTO dto;
    dto.set_definition_id(structure.DefinitionId());
    dto.set_level(structure.Level);
    return dto;
}

} // namespace Zavrinto::Game
