/*
 * Answers each confirmation message on the hub by opening a popup with the message's texts and its
 * two actions. The service keeps no queue and no open flag, so a second message does not wait for
 * the first popup to close. It listens between Initialize and Dispose.
 */
#include "game/ui/alerts/UiConfirmationService.h"

#include "game/ui/alerts/ConfirmationPopupUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void UiConfirmationService::Initialize()
{
    _messageHubService.Subscribe(this, &UiConfirmationService::OnShowConfirmation);
}

void UiConfirmationService::Dispose()
{
    _messageHubService.UnsubscribeAll(this);
}

void UiConfirmationService::OnShowConfirmation(const ConfirmationMessages::ShowConfirmationMessage& message)
{
    // Texts and actions are passed on unchanged; the default wording is left to the popup.
    const ConfirmationPopupUiData question{.HeadlineText = message.HeadlineText,
                                           .MessageText = message.MessageText,
                                           .ConfirmButtonText = message.ConfirmButtonText,
                                           .CancelButtonText = message.CancelButtonText,
                                           .ConfirmAction = message.ConfirmAction,
                                           .CancelAction = message.CancelAction};
    _uiService.OpenUi(UiViews::ConfirmationPopup, UiLayers::PopupsForeground, question);
}

} // namespace Zavrinto::Game
