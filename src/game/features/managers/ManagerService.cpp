/*
 * Creates newly unlocked managers and passes every change on to the model, which publishes the
 * update itself. Unlocking adds two more messages after that one. A null definition or a manager
 * already owned is logged and changes nothing.
 */
#include "game/features/managers/ManagerService.h"

#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/ManagerModel.h"
#include "game/features/managers/ManagerVO.h"
#include "game/integration/logger/LoggerGame.h"

namespace Zavrinto::Game {

void ManagerService::UpdateManagers(const std::vector<ManagerPtr>& managers)
{
    for (const ManagerPtr& manager : managers)
        UpdateManager(manager);
}

void ManagerService::UnlockManager(const ManagerDefinition* definition)
{
    if (!definition)
        return Core::CoreLogger::Error(LoggerGame::Game_Error, "Definition for Manager not valid!");
    if (_model.GetManager(*definition))
        return Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Manager '{0}' has already been unlocked!",
                                             *definition);

    const auto manager = std::make_shared<ManagerVO>(*definition);
    // Has to be set before the manager is stored, because ManagerListener reads the buffs of the
    // current level when it handles the update.
    manager->Level = MANAGER_START_LEVEL;
    manager->LastUpdate = _dateTimeProvider.UtcNow();
    manager->IsNew = true;
    UpdateManager(manager);

    // Published after storing, so listeners can already find the manager in the model.
    _messageHubService.Publish(ManagerMessages::ManagerUnlockedMessage{.Definition = definition});
    _messageHubService.Publish(ManagerMessages::ManagerUpgradedMessage{
        .Definition = definition, .PreviousLevel = 0, .NewLevel = manager->Level});
}

void ManagerService::UpdateManager(ManagerPtr manager)
{
    _model.UpdateManager(std::move(manager));
}

} // namespace Zavrinto::Game
