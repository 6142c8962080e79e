/*
 * Declares the structure queries over two read-only sources, the player's cities and the game
 * definitions.
 */
#pragma once

#include "game/features/structure/IStructureDataProvider.h"

namespace Zavrinto::Game {

class ICitiesDataProvider;

class StructureDataProvider final : public IStructureDataProvider {
public:
    // Both sources are kept by reference and must outlive the provider.
    StructureDataProvider(const ICitiesDataProvider& cities, const IGameDefinitionDataProvider& definitions)
        : _cities(cities), _definitions(definitions)
    {}

    // An id without a definition fails in Require, even if no such structure stands.
    const ResourceChangesVO& GetUpgradeCost(const PropertyVO& property, std::string_view structureId) const override;
    bool HasEnoughResourceToUpgrade(const PropertyVO& property, const StructureSlotDefinition& slot) const override;
    // Builds a new list on each call, so callers that need it repeatedly should keep it.
    std::vector<StructurePtr> GetAllStructures() const override;
    bool HasStructure(const PropertyVO& property, BuildingSlotEnum slot) const override;
    // Looks at requirements only. The price is a separate check in HasEnoughResourceToUpgrade.
    bool UpgradeRequirementsFulfilled(const PropertyVO& property, const StructureDefinition& structure) const override;
    std::vector<const StructureSlotDefinition*>
    GetStructuresWithRequirements(const StructureDefinition& structure) const override;

private:
    const ICitiesDataProvider& _cities;
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
