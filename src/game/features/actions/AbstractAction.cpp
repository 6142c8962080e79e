/*
 * Carries an action's outcome from the local model to the server. AbstractAction::Execute checks
 * and changes the model, then hands its endpoint call, time stamp and quarter updates to
 * SendNetworkRequest, which wraps the last two in a SyncData message. The updates are copies of
 * quarter state made by UpdateOf, so later changes to a quarter do not alter them.
 */
#include "game/features/actions/AbstractAction.h"

#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/INetworkGateway.h"
#include "game/network/converters/IdleResourceDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/shell/DPL.h"
#include "schema/synchronization.pb.h"

namespace Zavrinto::Game {

namespace {

// WelcomeBackEnded is passed on only while the WelcomeBackDue flag is set; a time left there with
// the flag off is sent as nothing.
QuarterResourceSyncData UpdateOf(const QuarterVO& quarter)
{
    return {.QuarterDefinitionId = quarter.DefinitionId(),
            .UpdatedResource = quarter.IdleResource,
            .WelcomedUntil = quarter.WelcomedUntil,
            .WelcomedUntilLeft = quarter.WelcomedUntilLeft,
            .WelcomeBackDue = quarter.WelcomeBackDue ? quarter.WelcomeBackEnded : std::nullopt,
            .InPlay = quarter.InPlay};
}

} // namespace

QuarterUpdates ActionsHelper::CollectAllQuarterResourceUpdates(const ICitiesDataProvider& citiesDataProvider)
{
    QuarterUpdates updates;
    // Without a selected city the list stays empty, and the request then carries the time stamp
    // and no quarter entries.
    if (const CityPtr city = citiesDataProvider.SelectedCity()) {
        for (const auto& [id, quarter] : city->Quarters)
            updates.push_back(UpdateOf(*quarter));
    }
    return updates;
}

QuarterUpdates ActionsHelper::CollectQuarterResourceUpdate(const QuarterVO& quarter)
{
    return {UpdateOf(quarter)};
}

// Must run before CanExecute or Execute, since the three pointers are null until then;
// RegisterAction calls it straight after creating the action.
void ActionBase::Init(INetworkGateway& networkGateway, Core::IMessageHubService& messageHubService,
                      Modules::IDateTimeProvider& dateTimeProvider)
{
    _networkGateway = &networkGateway;
    _messageHubService = &messageHubService;
    _dateTimeProvider = &dateTimeProvider;
}

// Reads the quarters as they are now, so UpdateModel has to call it after its own changes, or the
// server would get the old amounts.
QuarterUpdates ActionBase::AllQuarters()
{
    return ActionsHelper::CollectAllQuarterResourceUpdates(DPL::CitiesDataProvider());
}

// typeid on the object names the concrete action instead of ActionBase, which relies on the Owner
// base being polymorphic.
void ActionBase::LogRefusal(const std::string& errorMessage) const
{
    Core::CoreLogger::Error(LoggerGame::Game_Error,
                            "Error during execution of " + Engine::ShortTypeName(typeid(*this)) + ": " + errorMessage);
}

void ActionBase::SendNetworkRequest(NetworkActionPtr call, Engine::DateTime timeStamp,
                                    const QuarterUpdates& updates) const
{
    _networkGateway->IdleRequest(std::move(call), CreateSyncData(timeStamp, updates));
}

SyncData ActionBase::CreateSyncData(Engine::DateTime timeStamp, const QuarterUpdates& updates)
{
    SyncData syncData;
    *syncData.mutable_time_stamp() = DtoConverterHelper::ToTimestamp(timeStamp);
    for (const QuarterResourceSyncData& update : updates) {
        IdleResourceSyncData& entry = *syncData.add_idle_resource_after();
        entry.set_active_quarter_definition_id(update.QuarterDefinitionId);
        *entry.mutable_idle_resource_after() = IdleResourceDtoConverter::Convert(update.UpdatedResource);
        // Present even when empty: it tells the server that the game says which pay-outs the amount holds.
        WelcomedSyncData& welcomed = *entry.mutable_welcomed();
        // Calling a mutable_ accessor already makes the field present, so an empty optional must
        // skip it; otherwise the server would read a zero time stamp, which is 1970.
        if (update.WelcomedUntil)
            *welcomed.mutable_until() = DtoConverterHelper::ToTimestamp(*update.WelcomedUntil);
        if (update.WelcomedUntilLeft)
            *welcomed.mutable_until_left() = DtoConverterHelper::ToTimestamp(*update.WelcomedUntilLeft);
        if (update.WelcomeBackDue)
            *welcomed.mutable_offered() = DtoConverterHelper::ToTimestamp(*update.WelcomeBackDue);
        welcomed.set_collecting(update.InPlay);
    }
    return syncData;
}

} // namespace Zavrinto::Game
