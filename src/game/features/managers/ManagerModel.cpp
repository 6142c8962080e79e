/*
 * Stores managers by definition id and announces each change.
 */
#include "game/features/managers/ManagerModel.h"

#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/ManagerVO.h"

namespace Zavrinto::Game {

ManagerPtr IManagerModel::GetManager(const ManagerDefinition& definition) const
{
    return GetManager(definition.DefinitionId);
}

void ManagerModel::UpdateManager(ManagerPtr manager)
{
    // Stored before publishing, so that a listener that looks the manager up finds the new state.
    // The manager must not be null.
    _managers.insert_or_assign(manager->DefinitionId(), manager);
    _messageHubService.Publish(ManagerMessages::ManagerUpdatedMessage{.Definition = manager->ManagerDefinition});
}

} // namespace Zavrinto::Game
