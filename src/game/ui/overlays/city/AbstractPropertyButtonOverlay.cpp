/*
 * Sets the anchor and refreshes the button on each Show, then refreshes it again at each resource
 * message for as long as the object is enabled.
 */
#include "game/ui/overlays/city/AbstractPropertyButtonOverlay.h"

#include "game/features/resources/ResourceMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

void AbstractPropertyButtonOverlay::Show(OverlayAnchor anchor)
{
    SetAnchor(std::move(anchor));
    UpdateBuyPropertyButton();
}

void AbstractPropertyButtonOverlay::OnEnable()
{
    _messageHubService->Subscribe<ResourceMessages::ResourceUpdatedMessage>(
        this, &AbstractPropertyButtonOverlay::UpdateBuyPropertyButton);
}

void AbstractPropertyButtonOverlay::OnDisable()
{
    // The hub may already be gone when this object is disabled, so it is asked for with TryGet and
    // checked.
    if (auto* hub = _messageHubService.TryGet())
        hub->UnsubscribeAll(this);
}

} // namespace Zavrinto::Game
