/*
 * Implements the property queries on top of the cities and the game definitions. It keeps
 * references and no state of its own, so a change in either shows in the next answer.
 */
#pragma once

#include "game/features/property/IPropertyDataProvider.h"

namespace Zavrinto::Game {

// Needed only by reference here, so a forward declaration is enough.
class ICitiesDataProvider;

class PropertyDataProvider final : public IPropertyDataProvider {
public:
    PropertyDataProvider(const ICitiesDataProvider& cities, const IGameDefinitionDataProvider& definitions)
        : _cities(cities), _definitions(definitions)
    {}

    bool IsPropertyUnlocked(const PropertyDefinition& definition) const override;
    PropertyPtr GetProperty(std::string_view definitionId) const override;
    // Same result as the overload above, which it calls with the definition's id.
    PropertyPtr GetProperty(const PropertyDefinition& definition) const override;
    Engine::OrderedMap<std::string, std::vector<PropertyPtr>>
    GetProperties(const std::set<std::string>& definitionIds) const override;
    const ResourceChangesVO& GetBuildCosts(const PropertyDefinition& definition) const override;
    bool HasEnoughCurrencyToBuild(const PropertyDefinition& definition) const override;
    std::vector<PropertyPtr> GetPropertiesFromSelectedCity() const override;
    const ResourceDefinition* GetPropertyUnlockResource(const PropertyDefinition& definition) const override;
    int GetPropertyNormalStructuresCount(const PropertyDefinition& definition) const override;
    int GetPropertyKeyItemStructuresCount(const PropertyDefinition& definition) const override;

private:
    // Both are borrowed and must outlive this object. Resources aren't among them: the
    // implementation reaches those through DPL at the time of the call.
    const ICitiesDataProvider& _cities;
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
