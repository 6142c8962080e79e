/*
 * Declares the action that fills an empty slot, with the quarter and slot it works on as its
 * parameters.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

// Declared outside the namespace, where the generated schema class lives.
class PlaceBuildingRequest;

namespace Zavrinto::Game {

struct PlaceBuildingActionParams {
    QuarterPtr QuarterVO;
    // Must be set: the action's steps dereference it.
    const BuildingSlotDefinition* SlotDefinition = nullptr;
};

/// Puts the building of an empty slot there, at level 1.
class PlaceBuildingAction final : public AbstractAction<PlaceBuildingRequest, PlaceBuildingActionParams> {
public:
    static constexpr int BUILDING_START_LEVEL = 1;

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;
};

} // namespace Zavrinto::Game
