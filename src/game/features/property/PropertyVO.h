/*
 * Models an owned property with its city's id and its structures. The definition is shared and not
 * owned, and its id also serves as the property's key within the city.
 */
#pragma once

#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/city/ICityGroupVO.h"

namespace Zavrinto::Game {

/// A plot that the player has bought. A server update replaces the whole object.
struct PropertyVO final : ICityGroupVO {
    PropertyVO(const Game::PropertyDefinition& definition, std::string cityDefinitionId)
        : PropertyDefinition(&definition), CityDefinitionId(std::move(cityDefinitionId))
    {}

    // Set from a reference, so not null at construction; the definition must outlive this object.
    const Game::PropertyDefinition* PropertyDefinition;
    std::string CityDefinitionId;
    std::vector<StructurePtr> Structures;

    const std::string& DefinitionId() const { return PropertyDefinition->DefinitionId; }
    // Does not check whether the slot is taken.
    void AddStructure(StructurePtr structure) { Structures.push_back(std::move(structure)); }
    StructurePtr GetStructureForSlot(BuildingSlotEnum slot) const;
    StructurePtr GetStructureForId(std::string_view definitionId) const;
};

} // namespace Zavrinto::Game
