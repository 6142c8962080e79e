/*
 * Bundles a quarter, a slot, a level count and one total price, and hands the same set to the
 * refusal check, the model change and the network request.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class UpgradeBuildingRequest;

namespace Zavrinto::Game {

class IQuarterProductionService;

struct UpgradeBuildingActionParams {
    QuarterPtr QuarterVO;
    // Not owned, and null until the caller sets it.
    const BuildingSlotDefinition* SlotDefinition = nullptr;
    // The production panel passes 0 here when it has no upgrade to offer.
    int LevelsToUpgrade = 1;
    /// Of all those levels together.
    Modules::IdleNumber UpgradeCost;
};

/// Raises a building by one or more levels.
class UpgradeBuildingAction final : public AbstractAction<UpgradeBuildingRequest, UpgradeBuildingActionParams> {
public:
    explicit UpgradeBuildingAction(IQuarterProductionService& quarterProductionService)
        : _quarterProductionService(quarterProductionService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    // Kept as a reference, so the service must outlive the action.
    IQuarterProductionService& _quarterProductionService;
};

} // namespace Zavrinto::Game
