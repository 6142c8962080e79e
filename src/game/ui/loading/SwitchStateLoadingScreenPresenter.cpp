/*
 * Blocks input from the start of opening until the screen has closed, and tells the rest of the
 * game about two moments through the message hub: when the screen is fully opaque and when it is
 * closed.
 */
#include "game/ui/loading/SwitchStateLoadingScreenPresenter.h"

#include "game/ui/services/LoadingMessages.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "game/ui/widgets/UiClickArea.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void SwitchStateLoadingScreenPresenter::OnSwitchSceneFadeInFullyOpaque()
{
    _messageHubService->Publish(LoadingMessages::SwitchStateUiOpenedMessage{});
}

void SwitchStateLoadingScreenPresenter::OnOpening()
{
    BlockInput(true);
    uiClickArea->SetEnabled(true);
}

void SwitchStateLoadingScreenPresenter::OnClosed()
{
    uiClickArea->SetEnabled(false);
    // The closed message goes out before the one that lifts the blocker, so input is released
    // last.
    _messageHubService->Publish(LoadingMessages::SwitchStateUiClosedMessage{});
    BlockInput(false);
}

void SwitchStateLoadingScreenPresenter::BlockInput(bool block)
{
    using Message = ShowInteractionBlockerMessage;
    _messageHubService->Publish(Message{.Show = block, .Type = Message::BlockerType::Invisible});
}

} // namespace Zavrinto::Game
