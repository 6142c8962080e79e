#include "game/integration/ui/UiPresenterKestro.h"

#include "engine/ui/controls/Button.h"
#include "game/ui/services/UiMessages.h"

namespace Zavrinto::Game {

void UiPresenterKestroBase::OnOpening()
{
    _holdsScreenAndBackKey = true;
    Subscribe<BackButtonMessages::RegisterBackButtonConsumerMessage>(
        this, &UiPresenterKestroBase::OnRegisterBackButtonConsumer);
    if (!closeButton)
        return;

    closeButton->OnClick.Add(this, &UiPresenterKestroBase::OnCloseButtonPressed);
    backButtonService->ReleaseBackButtonLock();
}

void UiPresenterKestroBase::OnOpened()
{
    if (isFullScreen)
        messageHubService->Publish(UiMessages::FullScreenPopupOpened{});
}

void UiPresenterKestroBase::OnClosing()
{
    GiveBackScreenAndBackKey();
}

void UiPresenterKestroBase::OnClosed()
{
    // Being unloaded while open skips OnClosing.
    if (_holdsScreenAndBackKey)
        GiveBackScreenAndBackKey();
    messageHubService->UnsubscribeAll(this);
}

void UiPresenterKestroBase::OnRegisterBackButtonConsumer()
{
    if (closeButton)
        backButtonService->RegisterBackButtonConsumer(BackButtonConsumerType::CloseDialog,
                                                      {this, &UiPresenterKestroBase::OnCloseButtonPressed});
}

void UiPresenterKestroBase::GiveBackScreenAndBackKey()
{
    _holdsScreenAndBackKey = false;
    if (isFullScreen)
        messageHubService->Publish(UiMessages::FullScreenPopupClosed{});
    if (!closeButton)
        return;

    closeButton->OnClick.Clear();
    backButtonService->AddBackButtonLock();
}

} // namespace Zavrinto::Game
