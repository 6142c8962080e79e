/*
 * Answers questions about the held resources, which sit in one map keyed by definition id, and
 * about the design data behind them. Costs arrive as negative amounts, so the affordability
 * methods add them to the held amount or compare absolute values. The list filters take their
 * argument by value and return the shortened copy, which leaves the caller's list and the model
 * untouched. Some lookups go through GetResource, which can add entries to the map, so those
 * methods are not const.
 */
#include "game/features/resources/ResourceModel.h"

#include "engine/core/Exceptions.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/RecipeDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {
namespace {

// Adds what each recipe yields on finishing. The set drops duplicates when several recipes or
// quarters make the same resource.
void AddProducts(const DefinitionSet& recipes, std::set<const ResourceDefinition*>& products)
{
    for (const auto& [id, definition] : recipes.Definitions) {
        const auto* recipe = dynamic_cast<const RecipeDefinition*>(definition);
        // The set may hold definitions of other classes, for which the cast gives null.
        if (!recipe || !recipe->ProcessDefinition)
            continue;
        for (const ResourceVO& product : recipe->ProcessDefinition->Finish.ResourceChanges.Resources)
            products.insert(product.ResourceDefinition);
    }
}

} // namespace

ResourceVO ResourceModel::GetResource(std::string_view definitionId)
{
    const std::string id(definitionId);
    // try_emplace leaves an existing entry as it is, so a held amount is never reset to 0. The
    // definition is looked up on every call, even for a held id, because the arguments are
    // evaluated first. A new entry shows up in GetAllResources from then on.
    return Resources.try_emplace(id, id, _definitions.Get<ResourceDefinition>(id), 0).first->second;
}

ResourceModel::ResourceList ResourceModel::GetResources(const std::vector<const ResourceDefinition*>& definitions)
{
    ResourceList resources;
    for (const ResourceDefinition* definition : definitions)
        resources.push_back(GetResource(*definition));
    return resources;
}

std::int64_t ResourceModel::GetResourceAmount(std::string_view definitionId) const
{
    const ResourceVO* held = Resources.TryGet(definitionId);
    // Unlike GetResource, an unknown id gives 0 without being stored, which keeps this method
    // const.
    return held ? held->Amount : 0;
}

ResourceModel::ResourceList ResourceModel::GetMissingResources(const ResourceList& costs)
{
    ResourceList missing;
    for (const ResourceVO& cost : costs) {
        // With 30 held and a cost of -50, left is -20 and the entry reports 20 missing. A cost of
        // -30 leaves 0 and is not listed. Each entry is measured against the full held amount, so
        // an id should appear only once in the costs.
        const std::int64_t left = GetResource(cost.DefinitionId).Amount + cost.Amount;
        if (left < 0)
            missing.push_back({cost.DefinitionId, cost.ResourceDefinition, -left});
    }
    return missing;
}

ResourceModel::ResourceList ResourceModel::GetResourcesLeftInInventory(ResourceList changes)
{
    for (ResourceVO& change : changes)
        change.Amount = std::max(change.Amount, -GetResource(change.DefinitionId).Amount);
    return changes;
}

ResourceModel::ResourceList ResourceModel::GetPositiveResources(ResourceList resources) const
{
    // Zero counts as neither a gain nor a cost; both this filter and GetNegativeResources drop it.
    std::erase_if(resources, [](const ResourceVO& resource) { return resource.Amount <= 0; });
    return resources;
}

ResourceModel::ResourceList ResourceModel::GetNegativeResources(ResourceList resources) const
{
    std::erase_if(resources, [](const ResourceVO& resource) { return resource.Amount >= 0; });
    return resources;
}

ResourceModel::ResourceList ResourceModel::GetUnbuyableResources(ResourceList resources) const
{
    // Erases premium, special and instantly buyable resources; the rest is the result. An entry
    // without a definition can only be excluded by its id.
    std::erase_if(resources, [](const ResourceVO& resource) {
        return resource.DefinitionId == ResourceConstants::Premium ||
               resource.DefinitionId == ResourceConstants::Special ||
               (resource.ResourceDefinition && resource.ResourceDefinition->HasTrait<InstantBuyTrait>());
    });
    return resources;
}

std::set<const ResourceDefinition*> ResourceModel::GetUnlockedResources() const
{
    std::set<const ResourceDefinition*> unlocked;
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    // Without a selected city the result is empty, not an error.
    if (!city)
        return unlocked;
    for (const auto& [id, quarter] : city->Quarters) {
        // Not every quarter has a productive part, a slot in it or productions in that slot, so
        // each link is checked before the next is followed.
        const ProductiveComponentDefinition* productive = quarter->ProductiveDefinition();
        if (productive && productive->Slot && productive->Slot->Productions)
            AddProducts(*productive->Slot->Productions, unlocked);
    }
    return unlocked;
}

std::string ResourceModel::GetChestAssetId(const ResourceChangesVO& changes) const
{
    // The trait filter has already removed entries without a definition, so the first chest's
    // definition and trait can be dereferenced below. Later chests in the bundle are ignored.
    const ResourceList chests = GetResourcesWithTrait<ChestTrait>(changes.Resources);
    return chests.empty() ? std::string() : chests.front().ResourceDefinition->GetTrait<ChestTrait>()->AssetId;
}

bool ResourceModel::HasNeededResource(const ResourceVO& resource) const
{
    // With 30 held, both -50 and 50 need 50 and fail, while -30 passes.
    return GetResourceAmount(resource.DefinitionId) >= resource.Abs().Amount;
}

bool ResourceModel::HasNeededResources(const ResourceList& resources) const
{
    // True for an empty list. Amounts of repeated ids are not added up.
    return std::ranges::all_of(resources, [this](const ResourceVO& resource) { return HasNeededResource(resource); });
}

const ResourceDefinition& ResourceModel::GetIdleResourceDefinition() const
{
    // The first definition with the trait wins.
    for (const ResourceDefinition* definition : _definitions.GetAll<ResourceDefinition>()) {
        if (definition->HasTrait<IdleResourceTrait>())
            return *definition;
    }
    throw Engine::InvalidOperationException("The design data has no idle resource.");
}

} // namespace Zavrinto::Game
