#pragma once

#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

#include <set>

namespace Zavrinto::Game {

/// Reads the player's integer resources. In every list of changes, costs are negative.
class IResourceDataProvider {
public:
    using ResourceList = std::vector<ResourceVO>;

    virtual ~IResourceDataProvider() = default;

    virtual ResourceList GetAllResources() const = 0;
    /// Stores an entry of 0 for an id that is not held yet.
    virtual ResourceVO GetResource(std::string_view definitionId) = 0;
    ResourceVO GetResource(const ResourceDefinition& definition) { return GetResource(definition.DefinitionId); }
    virtual ResourceList GetResources(const std::vector<const ResourceDefinition*>& definitions) = 0;
    virtual std::int64_t GetResourceAmount(std::string_view definitionId) const = 0;
    std::int64_t GetResourceAmount(const ResourceDefinition& definition) const
    {
        return GetResourceAmount(definition.DefinitionId);
    }

    template <class Trait>
    ResourceList GetResourcesWithTrait() const
    {
        return GetResourcesWithTrait<Trait>(GetAllResources());
    }

    template <class Trait>
    static ResourceList GetResourcesWithTrait(ResourceList compareList)
    {
        std::erase_if(compareList, [](const ResourceVO& resource) {
            return !resource.ResourceDefinition || !resource.ResourceDefinition->HasTrait<Trait>();
        });
        return compareList;
    }

    /// The shortfall, as a positive amount, of each cost that can't be paid.
    virtual ResourceList GetMissingResources(const ResourceList& costs) = 0;
    /// The changes, each cut so that nothing would fall below zero.
    virtual ResourceList GetResourcesLeftInInventory(ResourceList changes) = 0;
    virtual ResourceList GetPositiveResources(ResourceList resources) const = 0;
    virtual ResourceList GetNegativeResources(ResourceList resources) const = 0;
    ResourceList GetUnbuyableResources() const { return GetUnbuyableResources(GetAllResources()); }
    virtual ResourceList GetUnbuyableResources(ResourceList resources) const = 0;
    /// What the recipes of the selected city's quarters can produce.
    virtual std::set<const ResourceDefinition*> GetUnlockedResources() const = 0;
    virtual std::string GetChestAssetId(const ResourceChangesVO& changes) const = 0;

    /// These compare absolute amounts, so a gain counts as a cost too.
    virtual bool HasNeededResource(const ResourceVO& resource) const = 0;
    virtual bool HasNeededResources(const ResourceList& resources) const = 0;
    bool HasNeededResources(const ResourceChangesVO& changes) const { return HasNeededResources(changes.Resources); }
    /// For a bundle that holds a price and a reward together: only the price has to be owned.
    bool CanAfford(const ResourceChangesVO& changes) const
    {
        return HasNeededResources(GetNegativeResources(changes.Resources));
    }

    /// Throws when the design data has none.
    virtual const ResourceDefinition& GetIdleResourceDefinition() const = 0;
};

} // namespace Zavrinto::Game
