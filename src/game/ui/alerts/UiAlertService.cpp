/*
 * Turns info, error and alert messages from the hub into popup data and shows it one popup at a
 * time. The three handlers end in Enqueue, which queues the data and calls ShowNextAlert; that
 * opens the front entry unless a popup is already open. AlertPopupClosed frees the slot and calls
 * ShowNextAlert again, so the queue drains one closing at a time. An alert made from an error also
 * carries ResetPlayer as its reset action.
 */
#include "game/ui/alerts/UiAlertService.h"

#include "engine/storage/Preferences.h"
#include "game/integration/localization/Loca.h"
#include "game/network/NetworkModel.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void UiAlertService::Initialize()
{
    _messageHubService.Subscribe(this, &UiAlertService::OnShowInfo);
    _messageHubService.Subscribe(this, &UiAlertService::OnShowError);
    _messageHubService.Subscribe(this, &UiAlertService::OnShowAlert);
    _messageHubService.Subscribe<AlertMessages::AlertPopupClosed>(this, &UiAlertService::OnAlertPopupClosed);
}

void UiAlertService::Dispose()
{
    _messageHubService.UnsubscribeAll(this);
}

void UiAlertService::OnShowInfo(const AlertMessages::ShowInfoMessage& message)
{
    Enqueue({.HeadlineText = Loca::GetText(LocaKeys::Base::Generic::Info),
             .MessageText = message.MessageText,
             .ButtonText = message.ButtonText,
             .ButtonAction = message.ButtonAction});
}

void UiAlertService::OnShowError(const AlertMessages::ShowErrorMessage& message)
{
    Enqueue({.HeadlineText = Loca::GetText(LocaKeys::Base::Generic::Error),
             .MessageText = message.MessageText,
             .ButtonText = message.ButtonText,
             .ButtonAction = message.ButtonAction,
             .ResetAction = {this, &UiAlertService::ResetPlayer}});
}

void UiAlertService::OnShowAlert(const AlertMessages::ShowAlertMessage& message)
{
    Enqueue({.HeadlineText = message.HeadlineText,
             .MessageText = message.MessageText,
             .ButtonText = message.ButtonText,
             .ButtonAction = message.ButtonAction,
             .Declinable = message.Declinable});
}

void UiAlertService::OnAlertPopupClosed()
{
    // The flag must fall before the call, or ShowNextAlert would return at once and the queue
    // would stand still.
    _alertPopupOpen = false;
    ShowNextAlert();
}

void UiAlertService::Enqueue(AlertPopupUiData alert)
{
    _alertQueue.push(std::move(alert));
    ShowNextAlert();
}

void UiAlertService::ShowNextAlert()
{
    if (_alertPopupOpen || _alertQueue.empty())
        return;

    AlertPopupUiData alert = std::move(_alertQueue.front());
    // The pop and the flag both come before OpenUi, so an alert that arrives while the popup is
    // opening waits in the queue instead of opening a second one.
    _alertQueue.pop();
    _alertPopupOpen = true;
    _uiService.OpenUi(UiViews::AlertPopup, UiLayers::PopupsForeground, std::move(alert));
}

void UiAlertService::ResetPlayer()
{
    Engine::Preferences::DeleteAll();
    // Without a selected server there is no MasterUrl to name the credentials by, so that step is
    // skipped; the reload follows either way.
    if (_networkModel->HasSelectedServer())
        _portalService->DeleteCredentials(_networkModel->SelectedServer().MasterUrl);
    _applicationService->Reload(Modules::ReconnectReason::Error);
}

} // namespace Zavrinto::Game
