#include "game/network/converters/StructureDtoConverter.h"

#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/structure/StructureVO.h"
#include "game/network/converters/ConversionChecks.h"
#include "schema/structure.pb.h"

namespace Zavrinto::Game {

StructurePtr StructureDtoConverter::Convert(const StructureDTO& dto, const PropertyDefinition& property) const
{
    const auto* definition = ConversionChecks::FindOrLog<StructureDefinition>(_definitions, dto.definition_id());
    return definition ? std::make_shared<StructureVO>(*definition, dto.level(), property.GetSlot(*definition))
                      : nullptr;
}

StructureDTO StructureDtoConverter::Convert(const StructureVO& structure)
{
    StructureDTO dto;
    dto.set_definition_id(structure.DefinitionId());
    dto.set_level(structure.Level);
    return dto;
}

} // namespace Zavrinto::Game
