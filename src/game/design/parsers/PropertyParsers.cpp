/*
 * Parses properties, the structures in their slots and the levels of those structures. A property
 * hands each of its slots to the structure parser together with itself, so that the slot can point
 * back to its owner. Properties and structures are looked up by id, while slots, levels and traits
 * are created anew each time.
 */
#include "game/design/parsers/PropertyParsers.h"

#include "game/design/definitions/DefinitionSet.h"
#include "game/design/parsers/BuffDefinitionParser.h"

namespace Zavrinto::Game {

const PropertyDefinition* PropertyDefinitionParser::Parse(const PropertyDefinitionDTO& dto) const
{
    RequireField(dto.has_resourcechanges(), dto, "resourceChanges");
    auto* property = _parser.GetOrCreate<PropertyDefinition>(dto.definition_id());
    if (!property)
        return nullptr;

    property->SetAssetId(dto.asset_id());
    property->ResourceChanges = ConvertChanges(dto.resourcechanges());
    // The lambda passes the property on, which is why the property must be fetched first. The
    // result is assigned as a whole, so slots from an earlier parse are not kept in the list.
    property->Structures = _parser.ParseList(dto.structures(), [&](const StructureSlotDTO& slot) {
        return StructureDefinitionParser(_parser).Parse(*property, slot);
    });
    return property;
}

const PropertyUnlockResourceTrait* PropertyDefinitionParser::Parse(const PropertyUnlockResourceTraitDTO& dto) const
{
    auto& trait = _parser.CreateUnkeyed<PropertyUnlockResourceTrait>();
    trait.Property = ResolveIf<PropertyDefinition>(dto.property());
    return &trait;
}

const StructureDefinition* StructureDefinitionParser::Parse(const StructureDefinitionDTO& dto) const
{
    auto* structure = _parser.GetOrCreate<StructureDefinition>(dto.definition_id());
    if (!structure)
        return nullptr;

    // Levels come nested in the structure's message, so they are parsed here and have no entry of
    // their own in the parser table.
    structure->StructureLevels =
        _parser.ParseList(dto.structure_levels(), [this](const auto& level) { return ParseStructureLevel(level); });
    return structure;
}

// Takes a reference so that a caller with a property cannot pass null; the case without one has
// its own overload.
const StructureSlotDefinition* StructureDefinitionParser::Parse(const PropertyDefinition& property,
                                                                const StructureSlotDTO& dto) const
{
    return ParseSlot(&property, dto);
}

// Shared by both public overloads. The property is null for a slot that came without one, so
// readers of PropertyDefinition must check it.
const StructureSlotDefinition* StructureDefinitionParser::ParseSlot(const PropertyDefinition* property,
                                                                    const StructureSlotDTO& dto) const
{
    auto& slot = _parser.CreateUnkeyed<StructureSlotDefinition>();
    slot.StructureSlot = dto.structureslot();
    slot.StructureDefinition = ResolveRequired<StructureDefinition>(dto.structuredefinition());
    slot.PropertyDefinition = property;
    return &slot;
}

const StructureLevelDefinition*
StructureDefinitionParser::ParseStructureLevel(const StructureLevelDefinitionDTO& dto) const
{
    RequireField(dto.has_resourcechanges(), dto, "resourceChanges");
    auto& level = _parser.CreateUnkeyed<StructureLevelDefinition>();
    // The level is a new object, so its list starts empty and needs no clearing. Requirements are
    // references: only pointers are stored, and the structures they name are filled from their own
    // messages.
    for (const DefinitionReferenceDTO& required : dto.requirements())
        level.Requirements.push_back(ResolveRequired<StructureDefinition>(required));
    level.SetAssetId(dto.asset_id());
    level.Level = dto.level();
    level.BuffDefinitions = BuffDefinitionParser(_parser).ParseBuffDefinitions(dto.buff_definitions());
    level.ResourceChanges = ConvertChanges(dto.resourcechanges());
    // The target set belongs to the level as a whole, next to its list of buffs, not to each buff.
    level.BuffTargetSet = ResolveAs<DefinitionSet>(dto.bufftargetset());
    return &level;
}

} // namespace Zavrinto::Game
