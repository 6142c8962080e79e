/*
 * Turns resource entries into value objects by looking up each definition by id. The list
 * overloads go through the single-entry ones. ResourceDataDTO can carry a normal and an idle
 * amount: the change set sorts such entries into two lists, while the plain list conversion
 * accepts only normal amounts and logs an idle one.
 */
#include "game/network/converters/ResourceDtoConverter.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "schema/resource.pb.h"

namespace Zavrinto::Game {

using google::protobuf::RepeatedPtrField;

ResourceDtoConverter::ResourceDtoConverter(const IGameDefinitionDataProvider& definitions, DesignLog log)
    : _definitions(definitions), _log(std::move(log))
{}

ResourceChangesVO ResourceDtoConverter::Convert(const ResourceChangesDTO& dto) const
{
    ResourceChangesVO changes{.AssetId = dto.asset_id(), .Overflow = dto.overflow()};
    for (const ResourceDataDTO& entry : dto.resources()) {
        // Converted first in either case, because the idle branch needs the definition it finds.
        // That branch ignores the normal amount.
        const ResourceVO resource = Convert(entry);
        // Presence decides, not size: an idle amount of 0 still goes to IdleResources.
        if (entry.has_idleamount())
            changes.IdleResources.push_back(
                {resource.ResourceDefinition, IdleNumberDtoConverter::Convert(entry.idleamount())});
        else
            changes.Resources.push_back(resource);
    }
    return changes;
}

ResourceVO ResourceDtoConverter::Convert(const ResourceDTO& dto) const
{
    // The id is stored beside the definition, so it survives even when the lookup finds nothing.
    return {dto.definition_id(), _definitions.Get<ResourceDefinition>(dto.definition_id()), dto.amount()};
}

ResourceVO ResourceDtoConverter::Convert(const ResourceDataDTO& dto) const
{
    return {dto.definition_id(), _definitions.Get<ResourceDefinition>(dto.definition_id()), dto.amount()};
}

std::vector<ResourceVO> ResourceDtoConverter::Convert(const RepeatedPtrField<ResourceDTO>& dtos) const
{
    std::vector<ResourceVO> resources;
    for (const ResourceDTO& dto : dtos)
        resources.push_back(Convert(dto));
    return resources;
}

std::vector<ResourceVO> ResourceDtoConverter::Convert(const RepeatedPtrField<ResourceDataDTO>& dtos) const
{
    std::vector<ResourceVO> resources;
    for (const ResourceDataDTO& dto : dtos) {
        // Only reports; the entry is still added with its normal amount.
        ValidateNoIdleNumber(dto);
        resources.push_back(Convert(dto));
    }
    return resources;
}

void ResourceDtoConverter::ValidateNoIdleNumber(const ResourceDataDTO& dto) const
{
    // No presence check is needed, as an unset idle amount reads as 0. An idle amount that is
    // present but 0 passes without a report, unlike in the change set, where it counts as idle.
    if (dto.idleamount().value() > 0)
        _log.ConversionError(
            "ResourceDataDTO contains an idle number although not allowed when converting to normal ResourceVO.");
}

} // namespace Zavrinto::Game
