/*
 * Declares the action that clears a manager's new flag, and the parameters that name the manager.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class ViewedNewManagerRequest;

namespace Zavrinto::Game {

class IManagerModel;

struct ViewNewManagerActionParams {
    // Must be set before the action runs, because UpdateModel and CreateNetworkRequest both
    // dereference it.
    const ManagerDefinition* Manager = nullptr;
};

/// Marks a manager as seen.
class ViewNewManagerAction final : public AbstractAction<ViewedNewManagerRequest, ViewNewManagerActionParams> {
public:
    explicit ViewNewManagerAction(IManagerModel& managerModel) : _managerModel(managerModel) {}

private:
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    IManagerModel& _managerModel;
};

} // namespace Zavrinto::Game
