/*
 * Declares the prestige action and its parameters. It needs four services because one step
 * collects old production, changes resources, unlocks a questline and stores the quarter. They are
 * held by reference and must outlive the action.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class PrestigeQuarterRequest;

namespace Zavrinto::Game {

class ICityProductionService;
class IQuarterService;
class IQuestlineService;
class IResourceChangesService;

struct PrestigeQuarterActionParams {
    /// The level to reach.
    const Game::QuarterPrestigeDefinition* QuarterPrestigeDefinition = nullptr;
    // The update changes this object in place, so anyone else who holds the pointer sees the
    // buildings cleared and the level raised.
    QuarterPtr QuarterVO;
    CityPtr CityVO;
};

/// Clears a completed quarter, to be built again at its next prestige level.
class PrestigeQuarterAction final : public AbstractAction<PrestigeQuarterRequest, PrestigeQuarterActionParams> {
public:
    PrestigeQuarterAction(ICityProductionService& cityProductionService, IQuestlineService& questlineService,
                          IResourceChangesService& resourceChangesService, IQuarterService& quarterService)
        : _cityProductionService(cityProductionService),
          _questlineService(questlineService),
          _resourceChangesService(resourceChangesService),
          _quarterService(quarterService)
    {}

private:
    // Takes the level to test from the quarter's own next definition. The
    // QuarterPrestigeDefinition parameter is read only for the network request, so the two should
    // name the same level.
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    ICityProductionService& _cityProductionService;
    IQuestlineService& _questlineService;
    IResourceChangesService& _resourceChangesService;
    IQuarterService& _quarterService;
};

} // namespace Zavrinto::Game
