/*
 * Moves a manager up one level: checks that it can, takes the costs of that level, raises the
 * level in the model and builds the request that names the manager by its definition id.
 * FindRefusal returns an empty view when nothing stands in the way. UpdateModel repeats the same
 * lookups without null checks, so it relies on FindRefusal having passed for the same params.
 */
#include "game/features/managers/UpgradeManagerAction.h"

#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/ManagerModel.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/shell/DPL.h"
#include "schema/manager.pb.h"

namespace Zavrinto::Game {

std::string_view UpgradeManagerAction::FindRefusal(const Params& params, Engine::DateTime) const
{
    if (!params.ManagerDefinition)
        return ActionErrors::DefinitionNotFound;
    const ManagerPtr manager = _managerModel.GetManager(*params.ManagerDefinition);
    if (!manager)
        return ActionErrors::ManagerNotFound;
    const ManagerLevelDefinition* next = manager->NextLevelDefinition();
    if (!next)
        return "Manager for next level not found.";
    if (!DPL::ResourceDataProvider().HasNeededResources(next->Costs))
        return ActionErrors::NotEnoughResources;
    return {};
}

QuarterUpdates UpgradeManagerAction::UpdateModel(const Params& params, Engine::DateTime)
{
    const ManagerPtr manager = _managerModel.GetManager(*params.ManagerDefinition);
    const ManagerLevelDefinition& next = *manager->NextLevelDefinition();
    _resourceChangesService.HandleWithoutLootFeedback(next.Costs, DPL::CitiesDataProvider().SelectedQuarter());

    // std::exchange stores the new level and hands back the old one, so a manager going from 3 to
    // 4 is published with PreviousLevel 3 and NewLevel 4.
    const int previousLevel = std::exchange(manager->Level, next.Level);
    // The model is told before the message goes out, so handlers of the message run after the
    // model has the new level.
    _managerModel.UpdateManager(manager);
    Hub().Publish(ManagerMessages::ManagerUpgradedMessage{
        .Definition = params.ManagerDefinition, .PreviousLevel = previousLevel, .NewLevel = manager->Level});
    return AllQuarters();
}

UpgradeManagerRequest UpgradeManagerAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_definition_id(params.ManagerDefinition->DefinitionId);
    return request;
}

} // namespace Zavrinto::Game
