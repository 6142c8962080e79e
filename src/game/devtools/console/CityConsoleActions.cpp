/*
 * Adds one console action that clears the selected city's quarters. The local city changes first,
 * then listeners, questlines and the state chart are told, and the server request goes out last,
 * its result unused here.
 */
#include "game/devtools/console/CityConsoleActions.h"

#include "game/features/cheats/CheatRequests.h"
#include "game/features/city/CityMessages.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quests/IQuestlineModel.h"
#include "game/network/INetworkGateway.h"
#include "game/shell/DPL.h"
#include "game/shell/GameStateChart.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void CityConsoleActions::AddActions()
{
    Add("City: Delete quarters", &CityConsoleActions::ResetQuarters);
}

void CityConsoleActions::ResetQuarters()
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    // Without a selected city nothing is changed or sent.
    if (!city)
        return;

    auto call = CheatRequests::Call("delete-city-quarters", {{"cityDefinition", city->DefinitionId()}});
    city->Quarters = {};
    city->LastUpdate = _dateTimeProvider.UtcNow();
    // Published after the quarters and the time are set, so a subscriber that reads the city finds
    // it already empty.
    _messageHubService.Publish(CityMessages::CityUpdatedMessage{.CityVO = city});
    _questlineModel.Invalidate();
    _gameStateChart.TriggerEnterCityEvent();
    _networkGateway.Request(std::move(call));
}

} // namespace Zavrinto::Game
