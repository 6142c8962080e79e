/*
 * Switches the visibility of the CityOverlays and CityPanels layers when a full-screen popup is
 * reported as opened or closed.
 */
#include "game/ui/services/FullScreenLayersService.h"

#include "game/ui/registry/UiLayers.h"
#include "game/ui/services/UiMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void FullScreenLayersService::Initialize()
{
    _messageHub.Subscribe<UiMessages::FullScreenPopupOpened>(this, [this] { SetCityLayersVisible(false); });
    _messageHub.Subscribe<UiMessages::FullScreenPopupClosed>(this, [this] { SetCityLayersVisible(true); });
}

void FullScreenLayersService::Dispose()
{
    // The subscribed lambdas capture this, so they must be gone before the object is.
    _messageHub.UnsubscribeAll(this);
}

void FullScreenLayersService::SetCityLayersVisible(bool visible)
{
    _uiService.SetLayerVisible(UiLayers::CityOverlays, visible);
    _uiService.SetLayerVisible(UiLayers::CityPanels, visible);
}

} // namespace Zavrinto::Game
