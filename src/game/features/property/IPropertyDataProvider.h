/*
 * Answers questions about properties without changing them: which are unlocked or owned, what they
 * cost and what their slots hold. Lookups that take a PropertyDefinition also work for a property
 * that the player hasn't bought.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/resources/ResourceChangesVO.h"

#include <set>

namespace Zavrinto::Game {

class IPropertyDataProvider {
public:
    virtual ~IPropertyDataProvider() = default;

    // Depends on holding the unlocking resource, not on owning the property.
    virtual bool IsPropertyUnlocked(const PropertyDefinition& definition) const = 0;
    /// Null for one that the player doesn't own.
    virtual PropertyPtr GetProperty(std::string_view definitionId) const = 0;
    virtual PropertyPtr GetProperty(const PropertyDefinition& definition) const = 0;
    // Covers the selected city alone; an id without a property there gets no entry.
    virtual Engine::OrderedMap<std::string, std::vector<PropertyPtr>>
    GetProperties(const std::set<std::string>& definitionIds) const = 0;
    virtual const ResourceChangesVO& GetBuildCosts(const PropertyDefinition& definition) const = 0;
    virtual bool HasEnoughCurrencyToBuild(const PropertyDefinition& definition) const = 0;
    virtual std::vector<PropertyPtr> GetPropertiesFromSelectedCity() const = 0;
    // Null when no resource unlocks the property.
    virtual const ResourceDefinition* GetPropertyUnlockResource(const PropertyDefinition& definition) const = 0;
    virtual int GetPropertyNormalStructuresCount(const PropertyDefinition& definition) const = 0;
    /// Key items are the structures that grant buffs.
    virtual int GetPropertyKeyItemStructuresCount(const PropertyDefinition& definition) const = 0;
};

} // namespace Zavrinto::Game
