/*
 * Applies quarter changes to the cities model and announces them on the message hub. Quarters from
 * build, update and prestige responses pass through `StoreIfFresh`, which decides whether they
 * replace the held one, and selection goes through the same model. Completion changes the given
 * quarter in place before publishing. Pausing and deselecting both stamp the selected quarter's
 * close date.
 */
#include "game/features/quarter/QuarterService.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/features/city/CitiesModel.h"
#include "game/features/city/CityMessages.h"
#include "game/features/city/CityVO.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/save/GameStateModel.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "modules/application/EngineApplicationStateMessages.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

void QuarterService::Initialize()
{
    using OnPauseMessage = Modules::EngineApplicationStateMessages::OnPauseMessage;
    // Only going into the background stamps; the same message with a false `PauseStatus` reports
    // the return.
    _messageHubService.Subscribe<OnPauseMessage>(this, [this](const OnPauseMessage& message) {
        if (message.PauseStatus)
            StampCloseDate();
    });
}

void QuarterService::HandleBuildQuarterResponse(const QuarterPtr& quarter)
{
    // The result is not needed here: a build is announced either way, unlike an update.
    StoreIfFresh(quarter);
    _messageHubService.Publish(QuarterMessages::QuarterBuildMessage{.QuarterVO = quarter});
    _messageHubService.Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
}

void QuarterService::HandleUpdateQuarterResponse(const QuarterPtr& quarter)
{
    // An update older than the stored save is logged and not announced, so subscribers keep to the
    // held quarter.
    if (!StoreIfFresh(quarter))
        return Core::CoreLogger::Error(LoggerGame::Game_Restore_State, "Backend quarter state is outdated.");
    _messageHubService.Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
}

void QuarterService::HandlePrestigeQuarterResponse(const QuarterPtr& quarter)
{
    StoreIfFresh(quarter);
    // `QuarterListener` keeps this quarter until the next loading completes, then welcomes the
    // player into it.
    _messageHubService.Publish(QuarterMessages::QuarterPrestigedMessage{.QuarterVO = quarter});
    _messageHubService.Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
}

void QuarterService::SelectQuarter(const QuarterDefinition* definition)
{
    // A null definition clears the selection, without the stamp that `DeselectQuarter` adds.
    _citiesModel.SetSelectedQuarter(definition ? DPL::QuarterDataProvider().GetQuarter(*definition) : nullptr);
}

void QuarterService::CompleteQuarter(QuarterPtr quarter, Engine::DateTime currentTime)
{
    // State and dates are set before the first message, so subscribers already find the quarter
    // complete.
    quarter->CurrentState = COMPLETE;
    quarter->QuarterCompletedDate = _dateTimeProvider.UtcNow();
    // Starts the city income period at the caller's time, while the completion date comes from the
    // clock. `IsProductionCollectable` needs both this date and the complete state.
    quarter->LastProductionCollected = currentTime;

    _messageHubService.Publish(QuarterMessages::QuarterCompletedMessage{.QuarterVO = quarter});
    _messageHubService.Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
    _messageHubService.Publish(
        CityMessages::CityUpdatedMessage{.CityVO = _citiesModel.GetCityByDefinitionId(quarter->CityDefinitionId)});
    _questlineModel->ClearQuestlinesForCompletedQuarter(*quarter);
}

void QuarterService::GrantQuarterCompletionReward(const QuarterPtr& quarter)
{
    // The reward belongs to the current `PrestigeLevel`, so grant it before that level changes.
    const auto* construction = quarter->PrestigeDefinition().GetComponent<ConstructionDefinition>();
    _resourceChangesService.Handle(Engine::Require(construction, "The construction").Finish.ResourceChanges, quarter);
}

void QuarterService::DeselectQuarter()
{
    // Must come before the selection is cleared, since the stamp goes to whichever quarter is
    // selected.
    StampCloseDate();
    _citiesModel.SetSelectedQuarter(nullptr);
}

bool QuarterService::StoreIfFresh(const QuarterPtr& quarter)
{
    const CityPtr city = _citiesModel.GetCityByDefinitionId(quarter->CityDefinitionId);
    auto& quarters = Engine::Require(city, "The quarter's city").Quarters;
    // The save's age matters only when the city already holds this quarter; one it lacks is stored
    // whatever its `LastUpdate`.
    if (quarters.contains(quarter->DefinitionId()) &&
        _gameStateDataProvider.IsStoredSaveStateNewer(quarter->LastUpdate))
        return false;

    quarters.insert_or_assign(quarter->DefinitionId(), quarter);
    // The map now holds another object under the same id, so the selection has to be refreshed to
    // follow it.
    _citiesModel.RefreshSelectedQuarter();
    return true;
}

void QuarterService::StampCloseDate()
{
    if (const QuarterPtr quarter = _citiesModel.SelectedQuarter())
        quarter->LastQuarterClosedDate = _dateTimeProvider.UtcNow();
}

} // namespace Zavrinto::Game
