/*
 * Declares the action that spends resources on a manager's next level, and the parameters that say
 * which manager. The action keeps references to the resource service and the manager model, so
 * both must outlive it.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class UpgradeManagerRequest;

namespace Zavrinto::Game {

class IManagerModel;
class IResourceChangesService;

struct UpgradeManagerActionsParams {
    // Null is refused by FindRefusal as a missing definition, before the other methods dereference
    // it.
    const Game::ManagerDefinition* ManagerDefinition = nullptr;
};

/// Pays for a manager's next level.
class UpgradeManagerAction final : public AbstractAction<UpgradeManagerRequest, UpgradeManagerActionsParams> {
public:
    UpgradeManagerAction(IResourceChangesService& resourceChangesService, IManagerModel& managerModel)
        : _resourceChangesService(resourceChangesService), _managerModel(managerModel)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    IResourceChangesService& _resourceChangesService;
    IManagerModel& _managerModel;
};

} // namespace Zavrinto::Game
