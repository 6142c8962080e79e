/*
 * Declares the service that takes quarters from responses into the cities model, and handles their
 * selection, completion and rewards. The model holds the quarters, while this class keeps only
 * references to its collaborators and no quarter state of its own.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/quarter/IQuarterService.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class CitiesModel;
class IGameStateDataProvider;
class IQuestlineModel;
class IResourceChangesService;

class QuarterService final : public Engine::Owner, public IQuarterService, public Engine::IInitializable {
public:
    QuarterService(CitiesModel& citiesModel, Core::IMessageHubService& messageHubService,
                   IGameStateDataProvider& gameStateDataProvider, IResourceChangesService& resourceChangesService,
                   Modules::IDateTimeProvider& dateTimeProvider)
        : _citiesModel(citiesModel),
          _messageHubService(messageHubService),
          _gameStateDataProvider(gameStateDataProvider),
          _resourceChangesService(resourceChangesService),
          _dateTimeProvider(dateTimeProvider)
    {}

    // Subscribes to pause messages; until it has run, going to the background stamps no close
    // date.
    void Initialize() override;

    void HandleBuildQuarterResponse(const QuarterPtr& quarter) override;
    void HandleUpdateQuarterResponse(const QuarterPtr& quarter) override;
    void HandlePrestigeQuarterResponse(const QuarterPtr& quarter) override;
    void SelectQuarter(const QuarterDefinition* definition) override;
    // `currentTime` becomes the start of the city income period; the completion date is read from
    // the clock instead.
    void CompleteQuarter(QuarterPtr quarter, Engine::DateTime currentTime) override;
    void GrantQuarterCompletionReward(const QuarterPtr& quarter) override;
    void DeselectQuarter() override;

private:
    /// False when the held quarter stays.
    bool StoreIfFresh(const QuarterPtr& quarter);
    // Does nothing when no quarter is selected.
    void StampCloseDate();

    CitiesModel& _citiesModel;
    Core::IMessageHubService& _messageHubService;
    IGameStateDataProvider& _gameStateDataProvider;
    IResourceChangesService& _resourceChangesService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    // Injected as a member rather than passed to the constructor; used to clear questlines once a
    // quarter is complete.
    Engine::Inject<IQuestlineModel> _questlineModel;
};

} // namespace Zavrinto::Game
