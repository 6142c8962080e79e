/*
 * Declares the action and its input. The same parameters pass through the check, the model update
 * and the network request.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class BuildStructureRequest;

namespace Zavrinto::Game {

class IResourceChangesService;

// Either pointer may be null here, and the action then refuses to run.
struct BuildStructureActionParams {
    PropertyPtr PropertyVO;
    const StructureSlotDefinition* SlotDefinition = nullptr;
};

/// Buys the structure of a property's free slot.
class BuildStructureAction final : public AbstractAction<BuildStructureRequest, BuildStructureActionParams> {
public:
    // The level of a newly built structure. Levels count from 1.
    static constexpr int STRUCTURE_START_LEVEL = 1;

    explicit BuildStructureAction(IResourceChangesService& resourceChangesService)
        : _resourceChangesService(resourceChangesService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    IResourceChangesService& _resourceChangesService;
};

} // namespace Zavrinto::Game
