/*
 * Holds the data and the interface of the action that automates one building. The parameters pick
 * out the building by quarter and slot definition, and the three overrides supply the refusal
 * check, the model change and the server request for the AbstractAction template.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class AutomateProductionRequest;

namespace Zavrinto::Game {

class IQuarterProductionService;

struct AutomateProductionActionParams {
    QuarterPtr QuarterVO;
    const Game::BuildingSlotDefinition* BuildingSlotDefinition = nullptr;
};

/// Pays for a manager to collect a building's cycles from now on.
class AutomateProductionAction final
    : public AbstractAction<AutomateProductionRequest, AutomateProductionActionParams> {
public:
    explicit AutomateProductionAction(IQuarterProductionService& quarterProductionService)
        : _quarterProductionService(quarterProductionService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    // Held by reference, so the service must outlive the action.
    IQuarterProductionService& _quarterProductionService;
};

} // namespace Zavrinto::Game
