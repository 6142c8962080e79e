/*
 * Adds two console actions for the selected quarter. ResetBuildings clears the local buildings,
 * publishes the change and then sends the request, while Complete sends its request first and
 * opens the popup without changing the local quarter here. Neither uses the server's answer.
 */
#include "game/devtools/console/QuarterConsoleActions.h"

#include "game/features/cheats/CheatRequests.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/network/INetworkGateway.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void QuarterConsoleActions::AddActions()
{
    Add("Quarter: Delete buildings", &QuarterConsoleActions::ResetBuildings);
    Add("Quarter: Complete", &QuarterConsoleActions::Complete);
}

void QuarterConsoleActions::ResetBuildings()
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    // The request names both the city and the quarter, so both must be selected.
    if (!city || !quarter)
        return;

    // Built before the local change but sent last, after listeners have heard of the update.
    auto call = CheatRequests::Call("delete-quarter-buildings", {{"cityDefinition", city->DefinitionId()},
                                                                 {"quarterDefinition", quarter->DefinitionId()}});
    quarter->Buildings = {};
    quarter->LastUpdate = _dateTimeProvider.UtcNow();
    // The message carries the same quarter object, by now emptied and with its new update time.
    _messageHubService.Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
    _networkGateway.Request(std::move(call));
}

void QuarterConsoleActions::Complete()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;

    _networkGateway.Request(CheatRequests::Call("complete-quarter", {{"quarterDefinition", quarter->DefinitionId()}}));
    // Opens whatever the outcome of the request, which is not examined here.
    _uiService.OpenUi(UiViews::QuarterCompletedPopup, UiLayers::PortraitPopups,
                      QuarterCompletedPopupUiData{.QuarterVO = quarter});
}

} // namespace Zavrinto::Game
