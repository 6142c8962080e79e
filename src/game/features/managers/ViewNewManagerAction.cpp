/*
 * Clears a manager's new flag in the model and builds the request that carries its definition id.
 */
#include "game/features/managers/ViewNewManagerAction.h"

#include "engine/core/Exceptions.h"
#include "game/features/managers/ManagerModel.h"
#include "game/features/managers/ManagerVO.h"
#include "schema/manager.pb.h"

namespace Zavrinto::Game {

QuarterUpdates ViewNewManagerAction::UpdateModel(const Params& params, Engine::DateTime)
{
    const ManagerPtr manager = _managerModel.GetManager(*params.Manager);
    // GetManager can return null, so Require stands between the lookup and the write to the flag.
    // UpdateManager then passes the changed manager back to the model.
    Engine::Require(manager, "The viewed manager").IsNew = false;
    _managerModel.UpdateManager(manager);
    return AllQuarters();
}

ViewedNewManagerRequest ViewNewManagerAction::CreateNetworkRequest(const Params& params) const
{
    Request request;
    request.set_manager_definition(params.Manager->DefinitionId);
    return request;
}

} // namespace Zavrinto::Game
