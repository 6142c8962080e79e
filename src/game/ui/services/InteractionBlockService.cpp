/*
 * Shows and hides two input-blocking views at the request of messages. Each message is routed by
 * its type to one view and that view's counter, and Handle opens or closes the view only when the
 * counter leaves or reaches zero. Overlapping requests can thus share a blocker, provided each
 * show is matched by a hide.
 */
#include "game/ui/services/InteractionBlockService.h"

#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Core;

InteractionBlockService::InteractionBlockService(IMessageHubService& messageHub, IUiService& uiService,
                                                 ICoroutineService& coroutineService)
    : _messageHub(messageHub), _uiService(uiService), _coroutineService(coroutineService)
{}

void InteractionBlockService::Initialize()
{
    _messageHub.Subscribe(this, &InteractionBlockService::OnInteractionBlockMessage);
    // The subscription comes first, so a request can be handled even before preloading has
    // finished.
    _coroutineService.StartCoroutine(Preload());
}

void InteractionBlockService::Dispose()
{
    _messageHub.UnsubscribeAll(this);
}

Engine::Routine InteractionBlockService::Preload()
{
    co_yield _uiService.PreloadUi(UiViews::LoadingSpinner, UiLayers::InteractionBlock);
    co_yield _uiService.PreloadUi(UiViews::InvisibleInputBlocker, UiLayers::InteractionBlock);
}

void InteractionBlockService::OnInteractionBlockMessage(const ShowInteractionBlockerMessage& message)
{
    if (message.Type == ShowInteractionBlockerMessage::BlockerType::Loading)
        Handle(message.Show, UiViews::LoadingSpinner, _loadingInteractionBlockCount);
    else
        Handle(message.Show, UiViews::InvisibleInputBlocker, _invisibleInteractionBlockCount);
}

void InteractionBlockService::Handle(bool show, const IUiDefinition& blocker, int& count)
{
    if (show) {
        // Two shows and one hide leave the count at 1, so the blocker stays open until the second
        // hide.
        if (++count == 1)
            _uiService.OpenUi(blocker, UiLayers::InteractionBlock);
    } else if (count > 0) {
        if (--count == 0)
            _uiService.CloseUi(blocker, UiLayers::InteractionBlock);
    }
}

} // namespace Zavrinto::Game
