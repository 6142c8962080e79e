#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

class IStructureDataProvider {
public:
    virtual ~IStructureDataProvider() = default;

    /// The price and the reward of the next level, which for a structure that is not built yet is the first.
    virtual const ResourceChangesVO& GetUpgradeCost(const PropertyVO& property, std::string_view structureId) const = 0;
    bool CanUpgradeStructure(const PropertyVO& property, const StructureSlotDefinition& slot) const
    {
        return HasEnoughResourceToUpgrade(property, slot);
    }
    virtual bool HasEnoughResourceToUpgrade(const PropertyVO& property, const StructureSlotDefinition& slot) const = 0;
    virtual std::vector<StructurePtr> GetAllStructures() const = 0;
    virtual bool HasStructure(const PropertyVO& property, BuildingSlotEnum slot) const = 0;
    virtual bool UpgradeRequirementsFulfilled(const PropertyVO& property,
                                              const StructureDefinition& structure) const = 0;
    /// The slots whose structures need this one.
    virtual std::vector<const StructureSlotDefinition*>
    GetStructuresWithRequirements(const StructureDefinition& structure) const = 0;
};

} // namespace Zavrinto::Game
