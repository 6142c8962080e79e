/*
 * Answers questions about managers by combining the model, which knows the owned ones, with the
 * design definitions and the player's resources. Nothing is cached or changed here, so each answer
 * holds for the moment of the call. Resources are tied to managers through their
 * ManagerResourceTrait, whose type and manager the resource lookups filter by.
 */
#include "game/features/managers/ManagerDataProvider.h"

#include "engine/math/Numbers.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuffDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/features/managers/ManagerModel.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

const Engine::OrderedMap<std::string, ManagerPtr>& ManagerDataProvider::GetManagers() const
{
    return _model.GetManagers();
}

bool ManagerDataProvider::CanManagerBeUpgraded(const ManagerDefinition& definition) const
{
    const ManagerPtr manager = GetManager(definition);
    return manager && CanManagerBeUpgraded(*manager);
}

bool ManagerDataProvider::CanManagerBeUpgraded(const ManagerVO& manager) const
{
    const ManagerLevelDefinition* next = manager.NextLevelDefinition();
    // The top level has no next one, which makes the answer false before any costs are looked at.
    return next && DPL::ResourceDataProvider().HasNeededResources(next->Costs);
}

ManagerPtr ManagerDataProvider::GetManager(const ManagerDefinition& definition) const
{
    return _model.GetManager(definition);
}

ManagerPtr ManagerDataProvider::GetManager(std::string_view definitionId) const
{
    return _model.GetManager(definitionId);
}

const ManagerLevelDefinition* ManagerDataProvider::GetManagerNextLevel(const ManagerVO& manager) const
{
    return manager.NextLevelDefinition();
}

const BuffDefinition* ManagerDataProvider::GetManagerBuffDefinition(const ManagerVO* manager,
                                                                    BuffTypesEnum buffType) const
{
    // Searches downwards from the current level, as a level need not repeat the buffs of those
    // below it. At level 3, a buff found only at levels 1 and 2 comes from level 2. A null manager
    // starts at 0, so the loop body never dereferences it.
    for (int level = manager ? manager->Level : 0; level >= 1; --level) {
        for (const BuffDefinition* buff : manager->ManagerDefinition->ManagerLevels.at(level)->BuffDefinition) {
            if (buff->BuffType == buffType)
                return buff;
        }
    }
    return nullptr;
}

std::vector<const ResourceDefinition*> ManagerDataProvider::GetAllManagerResources(ManagerResourceTraitType type) const
{
    auto resources = _definitions.GetAll<ResourceDefinition>();
    // Filters the local list only, so the design data keeps all its resources.
    std::erase_if(resources, [type](const ResourceDefinition* resource) {
        const auto* trait = resource->GetTrait<ManagerResourceTrait>();
        return !trait || trait->Type != type;
    });
    return resources;
}

const ResourceDefinition* ManagerDataProvider::GetManagerResource(const ManagerDefinition& definition,
                                                                  ManagerResourceTraitType type) const
{
    for (const ResourceDefinition* resource : GetAllManagerResources(type)) {
        // The trait needs no null test, because the list holds only resources that have one.
        // Managers are compared by address, so the definition must be the design data's own object
        // and not a copy. The first match wins.
        if (resource->GetTrait<ManagerResourceTrait>()->Manager == &definition)
            return resource;
    }
    return nullptr;
}

bool ManagerDataProvider::IsManagerUpgradeRelevantResource(const std::vector<ResourceVO>& resources) const
{
    // The special resource is recognised by its id alone, even without a definition. Others count
    // through the trait, whatever its type, so unlock resources are relevant too.
    return std::ranges::any_of(resources, [](const ResourceVO& resource) {
        return resource.DefinitionId == ResourceConstants::Special ||
               (resource.ResourceDefinition && resource.ResourceDefinition->HasTrait<ManagerResourceTrait>());
    });
}

ManagerUpgradeDifferences
ManagerDataProvider::GetManagerUpgradeDifferences(const ManagerVO& manager,
                                                  const ManagerLevelDefinition& nextLevel) const
{
    // The result has room for one buff, so a level with none or several is logged and yields 0 for
    // both values.
    if (nextLevel.BuffDefinition.size() != 1) {
        const char* problem = nextLevel.BuffDefinition.empty() ? "No buff definition specified for manager upgrade. "
                                                               : "Currently not supported to have multiple upgrades. ";
        Core::CoreLogger::Error(LoggerGame::Game_Error, problem + manager.DefinitionId());
        return {.BuffType = INCOME_AMOUNT};
    }
    const BuffDefinition& next = *nextLevel.BuffDefinition.front();
    const BuffDefinition* current = GetManagerBuffDefinition(&manager, next.BuffType);
    // The current value is looked up by the next level's buff type. If the manager has no such
    // buff yet, it counts as 1, so a next value of 4 shows as 1 to 4.
    return {next.BuffType, current ? Engine::SaturatingCast<int>(current->Value) : 1,
            Engine::SaturatingCast<int>(next.Value)};
}

} // namespace Zavrinto::Game
