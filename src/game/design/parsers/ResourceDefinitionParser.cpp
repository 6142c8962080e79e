/*
 * Builds resources and their traits, and converts resource amounts. A resource is found or made by
 * its id, whereas its traits have no id and are made anew per record. Amounts go through a
 * converter that works on the same model in which the ids were registered just before.
 */
#include "game/design/parsers/ResourceDefinitionParser.h"

namespace Zavrinto::Game {

const ResourceDefinition* ResourceDefinitionParser::Parse(const ResourceDefinitionDTO& dto) const
{
    auto* resource = _parser.GetOrCreate<ResourceDefinition>(dto.id());
    if (!resource)
        return nullptr;

    // One flawed trait from the server costs the resource that trait, not the whole design data.
    resource->Traits = _parser.ParseAnyUsable<ITrait>(dto.traits());
    return resource;
}

const InstantBuyTrait* ResourceDefinitionParser::Parse(const InstantBuyTraitDTO& dto) const
{
    // Tested before the trait is created, since a missing message would otherwise read as an empty
    // list of resources.
    RequireField(dto.has_resource_change(), dto, "resource_change");
    auto& trait = _parser.CreateUnkeyed<InstantBuyTrait>();
    trait.Resources = Convert(dto.resource_change().resources());
    return &trait;
}

const ChestTrait* ResourceDefinitionParser::Parse(const ChestTraitDTO& dto) const
{
    auto& trait = _parser.CreateUnkeyed<ChestTrait>();
    trait.AssetId = dto.asset_id();
    trait.ChestType = dto.type();
    return &trait;
}

const ChainChestTrait* ResourceDefinitionParser::Parse(const ChestChainTraitDTO& dto) const
{
    RequireField(dto.has_nextchest(), dto, "nextChest");
    auto& trait = _parser.CreateUnkeyed<ChainChestTrait>();
    trait.NextChest = ResolveIf<ResourceDefinition>(dto.nextchest());
    return &trait;
}

const TimerChestTrait* ResourceDefinitionParser::Parse(const TimerChestTraitDTO& dto) const
{
    auto& trait = _parser.CreateUnkeyed<TimerChestTrait>();
    // The record counts in seconds, so 3600 becomes one hour.
    trait.TimeUntilOpen = Engine::TimeSpan::FromSeconds(static_cast<double>(dto.timeuntilopen()));
    return &trait;
}

ResourceChangesVO ResourceDefinitionParser::Convert(const ResourceChangesDTO& dto) const
{
    // Has to precede the conversion, which works on the model that this call adds to.
    RegisterIds(dto.resources());
    return Converter().Convert(dto);
}

ResourceDtoConverter ResourceDefinitionParser::Converter() const
{
    return ResourceDtoConverter(_parser.Model(), _parser.Model().Log());
}

} // namespace Zavrinto::Game
