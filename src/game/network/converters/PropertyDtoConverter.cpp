/*
 * Rebuilds a property from its definition and its saved structures, and writes it back as ids plus
 * the structure list. Unknown properties and structures are left out one by one, so the rest of
 * the save still loads.
 */
#include "game/network/converters/PropertyDtoConverter.h"

#include "game/features/property/PropertyVO.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/converters/StructureDtoConverter.h"
#include "schema/property.pb.h"

namespace Zavrinto::Game {

PropertyPtr PropertyDtoConverter::Convert(const PropertyDTO& dto) const
{
    const auto* definition = ConversionChecks::FindOrLog<PropertyDefinition>(_definitions, dto.definition_id());
    if (!definition)
        return nullptr;

    // The definition is looked up, but the city stays a bare id that is not checked here.
    auto property = std::make_shared<PropertyVO>(*definition, dto.city_definition_id());
    for (const StructureDTO& entry : dto.structures()) {
        // The property's definition goes along because a structure's slot is worked out from it. A
        // null structure is skipped and the property is kept without it.
        if (StructurePtr structure = _structures.Convert(entry, *definition))
            property->AddStructure(std::move(structure));
    }
    return property;
}

Engine::OrderedMap<std::string, PropertyPtr>
PropertyDtoConverter::ConvertProperties(const google::protobuf::RepeatedPtrField<PropertyDTO>& dtos) const
{
    Engine::OrderedMap<std::string, PropertyPtr> properties;
    for (const PropertyDTO& dto : dtos) {
        // If two entries share a definition id, the later one replaces the earlier.
        if (PropertyPtr property = Convert(dto))
            properties[dto.definition_id()] = std::move(property);
    }
    return properties;
}

PropertyDTO PropertyDtoConverter::Convert(const PropertyVO& property)
{
    PropertyDTO dto;
    dto.set_definition_id(property.DefinitionId());
    dto.set_city_definition_id(property.CityDefinitionId);
    for (const StructurePtr& structure : property.Structures)
        *dto.add_structures() = StructureDtoConverter::Convert(*structure);
    return dto;
}

} // namespace Zavrinto::Game
