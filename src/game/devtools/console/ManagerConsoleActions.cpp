/*
 * Grants managers from the console. MissingManagers compares the design data with the managers the
 * player has, the three actions choose from that list, and Unlock turns each choice into one unit
 * of the manager's unlock resource, handed to the resource actions.
 */
#include "game/devtools/console/ManagerConsoleActions.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/devtools/console/IResourceConsoleActions.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

void ManagerConsoleActions::AddActions()
{
    Add("Manager: Unlock All", &ManagerConsoleActions::UnlockAll);
    Add("Manager: Unlock One Random", &ManagerConsoleActions::UnlockOneRandom);
    Add("Manager: Unlock Next for Quarter", &ManagerConsoleActions::UnlockNextForQuarter);
}

std::vector<const ManagerDefinition*> ManagerConsoleActions::MissingManagers()
{
    const auto& owned = DPL::ManagerDataProvider().GetManagers();
    std::vector<const ManagerDefinition*> missing;
    for (const ManagerDefinition* manager : DPL::GameDefinitionDataProvider().GetAll<ManagerDefinition>()) {
        if (!owned.contains(manager->DefinitionId))
            missing.push_back(manager);
    }
    return missing;
}

void ManagerConsoleActions::Unlock(const ManagerDefinition& manager)
{
    // A manager without an unlock resource is passed over silently.
    if (const ResourceDefinition* unlock =
            DPL::ManagerDataProvider().GetManagerResource(manager, ManagerResourceTraitType::UNLOCK))
        _resourceConsoleActions.CheatResource(unlock->DefinitionId, 1);
}

void ManagerConsoleActions::UnlockAll()
{
    // The list is built once, before the first grant, so unlocking cannot disturb the loop.
    for (const ManagerDefinition* manager : MissingManagers())
        Unlock(*manager);
}

void ManagerConsoleActions::UnlockOneRandom()
{
    const auto missing = MissingManagers();
    // RandomCandidate needs at least one candidate, so the empty list is ruled out first.
    if (!missing.empty())
        Unlock(*missing[RandomCandidate(static_cast<int>(missing.size()))]);
}

void ManagerConsoleActions::UnlockNextForQuarter()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;

    auto slots = quarter->PrestigeDefinition().BuildingSlotDefinitions;
    // The slot order decides which manager is next. If slots 1, 2 and 3 need managers A, B and C
    // and A is already owned, B is granted.
    std::ranges::stable_sort(slots, {}, &BuildingSlotDefinition::BuildingSlot);
    const auto missing = MissingManagers();
    for (const BuildingSlotDefinition* slot : slots) {
        // A slot without an automation requirement names no manager to grant.
        if (!slot->AutomationRequirementDefinition)
            continue;
        const ManagerDefinition* manager = slot->AutomationRequirementDefinition->ManagerDefinition;
        // Definitions are compared by address, which relies on the slot and the design data
        // pointing to the same object.
        if (manager && std::ranges::find(missing, manager) != missing.end()) {
            Unlock(*manager);
            // Stops at the first match, so one press grants at most one manager.
            return;
        }
    }
}

} // namespace Zavrinto::Game
