/*
 * Computes its answers on each call from the cities, the game definitions and the player's
 * resources, and caches nothing. Owned properties come from the cities; unlocking and structure
 * counts come from definitions, so they work before a purchase. Unlocking is not stored as a flag:
 * it follows from the amount held of the resource whose trait points at the property.
 */
#include "game/features/property/PropertyDataProvider.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

bool PropertyDataProvider::IsPropertyUnlocked(const PropertyDefinition& definition) const
{
    // A definition without such a resource counts as locked, and is logged because it can then
    // never be unlocked.
    const ResourceDefinition* key = GetPropertyUnlockResource(definition);
    if (!key)
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Could not find Property Unlock resource for {0}",
                                      definition.DefinitionId);
    return key && DPL::ResourceDataProvider().GetResourceAmount(*key) > 0;
}

PropertyPtr PropertyDataProvider::GetProperty(std::string_view definitionId) const
{
    // Searches all cities, not just the selected one, and stops at the first match.
    for (const CityPtr& city : _cities.GetAllCities()) {
        if (PropertyPtr property = city->GetPropertyByDefinitionId(definitionId))
            return property;
    }
    return nullptr;
}

PropertyPtr PropertyDataProvider::GetProperty(const PropertyDefinition& definition) const
{
    return GetProperty(definition.DefinitionId);
}

Engine::OrderedMap<std::string, std::vector<PropertyPtr>>
PropertyDataProvider::GetProperties(const std::set<std::string>& definitionIds) const
{
    Engine::OrderedMap<std::string, std::vector<PropertyPtr>> groups;
    // Walking the properties rather than the ids keeps the city's order within the groups and
    // creates no empty ones.
    for (const PropertyPtr& property : GetPropertiesFromSelectedCity()) {
        if (definitionIds.contains(property->DefinitionId()))
            groups[property->DefinitionId()].push_back(property);
    }
    return groups;
}

const ResourceChangesVO& PropertyDataProvider::GetBuildCosts(const PropertyDefinition& definition) const
{
    // A reference into the definition, so nothing is copied and it lives as long as the definition
    // does.
    return definition.ResourceChanges;
}

bool PropertyDataProvider::HasEnoughCurrencyToBuild(const PropertyDefinition& definition) const
{
    return DPL::ResourceDataProvider().CanAfford(GetBuildCosts(definition));
}

std::vector<PropertyPtr> PropertyDataProvider::GetPropertiesFromSelectedCity() const
{
    // Without a selected city the list is empty, so callers can loop over it without a check.
    const CityPtr city = _cities.SelectedCity();
    return city ? city->Properties.Values() : std::vector<PropertyPtr>();
}

const ResourceDefinition* PropertyDataProvider::GetPropertyUnlockResource(const PropertyDefinition& definition) const
{
    for (const ResourceDefinition* resource : _definitions.GetAll<ResourceDefinition>()) {
        const auto* trait = resource->GetTrait<PropertyUnlockResourceTrait>();
        // Compares addresses, not ids: the definition passed in must be the very object that the
        // trait refers to, and a copy would not match.
        if (trait && trait->Property == &definition)
            return resource;
    }
    return nullptr;
}

int PropertyDataProvider::GetPropertyNormalStructuresCount(const PropertyDefinition& definition) const
{
    // Whatever is not a key item counts as normal, including a slot without a structure
    // definition. With 5 slots of which 2 grant buffs, this gives 3.
    return static_cast<int>(definition.Structures.size()) - GetPropertyKeyItemStructuresCount(definition);
}

int PropertyDataProvider::GetPropertyKeyItemStructuresCount(const PropertyDefinition& definition) const
{
    return static_cast<int>(std::ranges::count_if(definition.Structures, [](const StructureSlotDefinition* slot) {
        // The first level alone decides: a structure whose buffs begin at a later level is counted
        // as normal. The at() call throws if a structure has no levels.
        return slot->StructureDefinition && !slot->StructureDefinition->StructureLevels.at(0)->BuffDefinitions.empty();
    }));
}

} // namespace Zavrinto::Game
