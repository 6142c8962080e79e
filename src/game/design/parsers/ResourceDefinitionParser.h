/*
 * Offers overloads for the resource, for traits with data and for traits that are mere markers,
 * and two ways to convert amounts. The markers share one template that creates an empty object,
 * and both conversions register the resource ids before they hand over to the converter.
 */
#pragma once

#include "game/design/definitions/ResourceTraits.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "game/network/converters/ResourceDtoConverter.h"
#include "schema/chest.pb.h"
#include "schema/player.pb.h"
#include "schema/resource.pb.h"

namespace Zavrinto::Game {

/// Parses resources, their traits, and the amounts that other definitions cost or give.
class ResourceDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const ResourceDefinition* Parse(const ResourceDefinitionDTO& dto) const;
    const InstantBuyTrait* Parse(const InstantBuyTraitDTO& dto) const;
    const ChestTrait* Parse(const ChestTraitDTO& dto) const;
    const ChainChestTrait* Parse(const ChestChainTraitDTO& dto) const;
    const TimerChestTrait* Parse(const TimerChestTraitDTO& dto) const;
    // The record is left unnamed because nothing is read from it: its presence is the whole
    // message, and the type of the trait carries the meaning.
    const NotSmallerZeroTrait* Parse(const NotSmallerZeroTraitDTO&) const { return Marker<NotSmallerZeroTrait>(); }
    const PremiumTrait* Parse(const PremiumTraitDTO&) const { return Marker<PremiumTrait>(); }
    const PlayerXpTrait* Parse(const PlayerXpTraitDTO&) const { return Marker<PlayerXpTrait>(); }
    const PrimaryResourceTrait* Parse(const PrimaryResourceTraitDTO&) const { return Marker<PrimaryResourceTrait>(); }
    const IdleResourceTrait* Parse(const IdleResourceTraitDTO&) const { return Marker<IdleResourceTrait>(); }
    const UnlockFeatureTrait* Parse(const UnlockFeatureTraitDTO&) const { return Marker<UnlockFeatureTrait>(); }

    /// These register the ids first, so that an amount may name a resource that comes later in the data.
    ResourceChangesVO Convert(const ResourceChangesDTO& dto) const;
    // Works for an entry type that has a definition_id() and that the converter accepts in a
    // repeated field.
    template <class Entry>
    std::vector<ResourceVO> Convert(const google::protobuf::RepeatedPtrField<Entry>& entries) const
    {
        RegisterIds(entries);
        return Converter().Convert(entries);
    }

private:
    template <class Trait>
    const Trait* Marker() const
    {
        return &_parser.CreateUnkeyed<Trait>();
    }

    // The result is dropped on purpose, as the call matters for its effect on the model. An id
    // that occurs twice finds the same resource again, and an empty list registers nothing.
    void RegisterIds(const auto& entries) const
    {
        for (const auto& entry : entries)
            _parser.GetOrCreate<ResourceDefinition>(entry.definition_id());
    }

    ResourceDtoConverter Converter() const;
};

} // namespace Zavrinto::Game
